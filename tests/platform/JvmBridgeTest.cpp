// Loads the JNI library into a real JVM: a small Java program with a recording TamrixUtil drives
// the load hook, the initialisation entry and the vibration call.

#include <gtest/gtest.h>

#include <link.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// JAVA_HOME wins when it holds the tool; otherwise the JDKs under /usr/lib/jvm are searched. An
// empty string means nothing was found, which SetUp turns into a skip.
std::string findJdkTool(const std::string& tool)
{
    if (const char* home = std::getenv("JAVA_HOME")) {
        fs::path p = fs::path(home) / "bin" / tool;
        if (fs::exists(p)) return p.string();
    }
    std::vector<fs::path> found;
    std::error_code ec;
    // With the error code a missing directory gives an empty loop instead of an exception. The
    // filter asks for javac whichever tool is wanted, so a runtime without a compiler is passed
    // over and both lookups settle on the same JDK here.
    for (const auto& e : fs::directory_iterator("/usr/lib/jvm", ec))
        if (fs::exists(e.path() / "bin" / "javac")) found.push_back(e.path() / "bin" / tool);
    // Directory order is unspecified; sorting makes the choice repeatable.
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front().string();
}

/// The sanitizer runtimes this process runs with: the JVM must load them first for our library.
std::string sanitizerPreload()
{
    std::string preload;
    // The callback is handed to a C function, so the lambda cannot capture and the string travels
    // through the void pointer instead. Returning 0 keeps the walk going; another value would end
    // it at that object.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            std::string leaf = fs::path(name).filename().string();
            // rfind with position 0 is a prefix test, so versioned names such as libasan.so.8
            // match too. The full path is what gets appended, joined by colons as LD_PRELOAD
            // accepts.
            if (leaf.rfind("libasan.so", 0) == 0 || leaf.rfind("libubsan.so", 0) == 0) {
                auto* s = static_cast<std::string*>(out);
                if (!s->empty()) *s += ":";
                *s += name;
            }
            return 0;
        },
        &preload);
    return preload;
}

/// Runs a shell command; its stdout as key=value pairs, and the exit status.
std::map<std::string, std::string> run(const std::string& command, int* status)
{
    std::map<std::string, std::string> out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        *status = -1;
        return out;
    }
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), line.size(), pipe)) {
        std::string s(line.data());
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        size_t eq = s.find('=');
        // The split is at the first '=', so a value may contain more of them. Lines without one
        // are ignored, and a repeated key keeps its last value.
        if (eq != std::string::npos) out[s.substr(0, eq)] = s.substr(eq + 1);
    }
    *status = ::pclose(pipe);
    return out;
}

std::string readFile(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Compiles the Java probe afresh for each test into a private directory, then runs it in a child
// JVM through java(). Tests compare the key=value lines it prints.
class JvmBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        javac_ = findJdkTool("javac");
        java_ = findJdkTool("java");
        if (javac_.empty() || java_.empty()) GTEST_SKIP() << "no JDK found";
        libDir_ = fs::path(VORLAK_TEST_ARTIFACT_DIR).parent_path() / "jni";
        if (!fs::exists(libDir_ / "libvorlak_jni_probe.so"))
            GTEST_SKIP() << "JNI libraries not built (no JNI headers at configure time)";
        // The process id keeps test processes running side by side apart; the removal clears what
        // an earlier process with the same id may have left.
        work_ = fs::temp_directory_path() / ("vorlak-jvm-" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);

        fs::path src = fs::path(VORLAK_TEST_SOURCE_DIR) / "tests/platform/jvm";
        std::string sources;
        for (const auto& e : fs::recursive_directory_iterator(src))
            if (e.path().extension() == ".java") sources.append(" ").append(e.path().string());
        std::string cmd = javac_ + " -d " + (work_ / "classes").string() + sources + " 2>" + (work_ / "javac.txt").string();
        ASSERT_EQ(std::system(cmd.c_str()), 0) << readFile(work_ / "javac.txt");
        // The same program without the helper class.
        fs::copy(work_ / "classes", work_ / "classes-noutil", fs::copy_options::recursive);
        // Deleting the one class file leaves a class path where looking up TamrixUtil fails while
        // the rest of the probe still loads.
        fs::remove(work_ / "classes-noutil/com/tamrix/vorlak/TamrixUtil.class");
    }

    void TearDown() override
    {
        std::error_code ec;
        // work_ is still empty when SetUp skipped early. The error code keeps a failed removal
        // from throwing out of the teardown.
        if (!work_.empty()) fs::remove_all(work_, ec);
    }

    std::map<std::string, std::string> java(const std::string& classes, const std::string& args, int* status)
    {
        std::string env;
        std::string preload = sanitizerPreload();
        // The VM handles its own SIGSEGV and keeps memory to the end; the sanitizers must let it.
        if (!preload.empty())
            env = "env LD_PRELOAD=" + preload +
                  " ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0 ";
        // env stands after timeout, so the preload applies to the JVM and not to timeout itself.
        // Stderr goes to java.txt, which keeps it out of the parsed pairs and ready for failure
        // messages.
        std::string cmd = "timeout 120 " + env + java_ + " -Xss2m -Djava.library.path=" + libDir_.string() + " -cp " +
                          (work_ / classes).string() + " com.tamrix.vorlak.test.JniProbe " + args + " 2>" +
                          (work_ / "java.txt").string();
        return run(cmd, status);
    }

    std::string javac_, java_;
    fs::path libDir_, work_;
};

TEST_F(JvmBridgeTest, LoadHookEntryAndVibrationReachJava)
{
    struct Case {
        const char* classes;
        const char* recorded;
    };
    // Without the helper nothing happens and no exception is left for Java to meet.
    const std::vector<Case> cases = {{"classes", "[300, 120]"}, {"classes-noutil", "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classes);
        int status = 0;
        auto out = java(c.classes, "vorlak_jni_probe probe", &status);
        // This is the raw status from pclose, which is 0 just for a normal exit with code 0. A run
        // cut off by timeout exits with 124 and fails here.
        ASSERT_EQ(status, 0) << readFile(work_ / "java.txt");
        EXPECT_EQ(out["loaded"], "vorlak_jni_probe");
        EXPECT_EQ(out["init"], "800x480;800x480");  // the empty surface is refused
        EXPECT_EQ(out["pending"], "false,false");   // also when TamrixUtil.vibrate threw
        EXPECT_EQ(out["nativeThread"], "true");
        EXPECT_EQ(out["recorded"], c.recorded);
        EXPECT_EQ(out["done"], "1");
    }
}

TEST_F(JvmBridgeTest, GameLibraryLoads)
{
    if (!fs::exists(libDir_ / "libvorlak_jni.so")) GTEST_SKIP() << "libvorlak_jni.so not built";
    int status = 0;
    // No probe argument this time: the test asks that the library loads and that the program
    // reaches its end.
    auto out = java("classes", "vorlak_jni", &status);
    ASSERT_EQ(status, 0) << readFile(work_ / "java.txt");
    EXPECT_EQ(out["loaded"], "vorlak_jni");
    EXPECT_EQ(out["done"], "1");
}

} // namespace
