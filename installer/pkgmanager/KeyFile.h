#pragma once

#include <string>

// A key text in a file of its own, /tmp/gpg.public.key.XXXXXXXX, for the tools that
// read keys from files; the file goes with the object, and its removal never raises.
class AutoremovedTempfile {
public:
    // The text and one line feed; a file that cannot be made or written raises
    // "Can not create temporary file to store gpg public key: " and the reason.
    explicit AutoremovedTempfile(const std::string& text);
    ~AutoremovedTempfile();
    AutoremovedTempfile(const AutoremovedTempfile&) = delete;
    AutoremovedTempfile& operator=(const AutoremovedTempfile&) = delete;

    const std::string& path() const { return file; }

private:
    std::string file;
};
