// The game binary asks the loader only for what the game uses; the sound encoder is the content
// generator's alone. Read from the binaries' own dynamic sections.

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// The DT_NEEDED names of a 64-bit ELF file; empty with `error` set when it cannot be read.
std::vector<std::string> neededLibraries(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> file(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(file.data(), static_cast<std::streamsize>(file.size()));
    auto fits = [&](uint64_t offset, uint64_t size) { return offset <= file.size() && size <= file.size() - offset; };
    Elf64_Ehdr header;
    if (!fits(0, sizeof header) || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0 || file[EI_CLASS] != ELFCLASS64) {
        error = path + " is not a 64-bit ELF file";
        return {};
    }
    std::memcpy(&header, file.data(), sizeof header);
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    for (size_t i = 0; i < segments.size(); ++i) {
        const uint64_t at = header.e_phoff + i * sizeof(Elf64_Phdr);
        if (!fits(at, sizeof(Elf64_Phdr))) {
            error = "program headers cut off";
            return {};
        }
        std::memcpy(&segments[i], file.data() + at, sizeof(Elf64_Phdr));
    }
    // Addresses in the dynamic section are virtual: the loaded segment holding one gives its offset.
    auto fileOffset = [&](uint64_t address, uint64_t& offset) {
        for (const Elf64_Phdr& s : segments)
            if (s.p_type == PT_LOAD && address >= s.p_vaddr && address < s.p_vaddr + s.p_filesz) {
                offset = address - s.p_vaddr + s.p_offset;
                return true;
            }
        return false;
    };
    std::vector<uint64_t> names;
    uint64_t strtab = 0;
    bool haveStrtab = false;
    for (const Elf64_Phdr& s : segments) {
        if (s.p_type != PT_DYNAMIC) continue;
        for (uint64_t at = s.p_offset; fits(at, sizeof(Elf64_Dyn)) && at < s.p_offset + s.p_filesz; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, file.data() + at, sizeof entry);
            if (entry.d_tag == DT_NULL) break;
            if (entry.d_tag == DT_NEEDED) names.push_back(entry.d_un.d_val);
            if (entry.d_tag == DT_STRTAB) haveStrtab = fileOffset(entry.d_un.d_ptr, strtab);
        }
    }
    if (!haveStrtab) {
        error = path + " has no dynamic string table";
        return {};
    }
    std::vector<std::string> out;
    for (uint64_t name : names) {
        if (!fits(strtab + name, 1)) continue;
        const char* text = file.data() + strtab + name;
        out.emplace_back(text, strnlen(text, file.size() - strtab - name));
    }
    return out;
}

bool startsWithAny(const std::string& name, const std::vector<std::string>& prefixes)
{
    for (const std::string& p : prefixes)
        if (name.rfind(p, 0) == 0) return true;
    return false;
}

} // namespace

TEST(LinkedLibraries, TheGameNeedsOnlyItsRuntimeAndTheEncoderBelongsToTheContentGenerator)
{
    std::string error;
    const std::vector<std::string> generator = neededLibraries(VORLAK_TEST_BINARY_DIR "/tools/assetgen", error);
    ASSERT_TRUE(error.empty()) << error;
    bool encoderSeen = false;
    for (const std::string& name : generator) encoderSeen = encoderSeen || startsWithAny(name, {"libmp3lame"});
    EXPECT_TRUE(encoderSeen) << "the content generator encodes its sounds itself: the check must see its encoder";

    const std::vector<std::string> game = neededLibraries(VORLAK_TEST_BINARY_DIR "/vorlak", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(game.empty());
    // What the game runs on: SDL and its image, font and mixer parts, the two data libraries, the
    // HTTP client of the ranking, the C and C++ runtimes, and the sanitizers in their build.
    const std::vector<std::string> runtime = {"libSDL2-", "libSDL2_image", "libSDL2_ttf", "libSDL2_mixer", "libjsoncpp.",
                                              "libpugixml.", "libcurl.", "libstdc++.", "libm.", "libgcc_s.", "libc.",
                                              "ld-linux", "libasan.", "libubsan."};
    for (const std::string& name : game) {
        EXPECT_TRUE(startsWithAny(name, runtime)) << "the game binary needs " << name << ", which the game does not use";
        EXPECT_EQ(name.find("mp3lame"), std::string::npos) << "the sound encoder belongs to the content generator";
    }
}
