#pragma once

#include <gtest/gtest.h>

#include <string>

/// A fresh engine per test: null renderer, the build's resources, a temporary writable folder.
/// Tears every engine singleton down afterwards so tests do not leak into each other.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs a plain scene so nodes added to it are on stage.
    void runEmptyScene();
    void stepFrames(int n);
    const std::string& writableDir() const { return writable_; }
    /// A test that asks for missing files on purpose says so; any other miss fails the test,
    /// since it is a file the game would not find.
    void allowMissingFiles() { allowMisses_ = true; }

private:
    std::string writable_;
    bool allowMisses_ = false;
};

/// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    /// Writes a file under the folder (making parents) and returns its full path.
    std::string write(const std::string& relative, const std::string& contents) const;

private:
    std::string path_;
};
