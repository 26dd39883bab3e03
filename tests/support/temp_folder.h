#pragma once

#include <string>

// A fresh folder under $TMPDIR (else /tmp), removed with everything in it
// when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's absolute path, without a trailing "/".
    const std::string& Path() const { return path_; }

    // Path() + "/" + relative.
    std::string At(const std::string& relative) const;

    // Writes the bytes to At(relative), creating the folders on the way, and
    // answers the file's path.
    std::string Write(const std::string& relative, const std::string& bytes) const;

private:
    std::string path_;
};

// Whole-file helpers; ReadFileBytes answers "" for a file it cannot read.
void WriteFileBytes(const std::string& path, const std::string& bytes);
std::string ReadFileBytes(const std::string& path);
