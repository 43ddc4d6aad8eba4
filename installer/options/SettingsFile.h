#pragma once

#include <istream>
#include <map>
#include <string>

// The parameter line grammar shared by the rc file, the saved-settings file and
// "name=value" options, and the value quoting of the saved-settings file.
namespace settings_file {

// The saved-settings file, relative to the home directory.
extern const char* const relativePath;  // ".omnisetup/options.ini"

enum NameRule {
    RcKeys,     // a letter, then letters, digits and "_"
    SettingIds  // letters, digits, "_" and "-" in any position: every id a component setting may have
};

// Reads whole lines until one parameter line is parsed (true) or the stream ends
// (false, name and value empty). Blank lines and "#" comments are skipped.
// With decodeHex, "\xHH" inside double quotes gives the byte HH, so that values
// written by quoteValue read back byte for byte; otherwise a backslash just takes
// the next character literally. Malformed lines raise the option errors of the
// rc grammar.
bool parseLine(std::istream& in, std::string& name, std::string& value, NameRule names, bool decodeHex);

// The saved settings by product id, then setting id.
using Sections = std::map<std::string, std::map<std::string, std::string>>;

// Reads a saved-settings file: "[product]" lines, each followed by the parameter
// lines of that product's settings; a later line of one product and id replaces
// an earlier one. A value line before any section line raises the internal-class
// error that tells the file is broken; malformed lines raise the rc grammar's
// errors. Stops at the end of the stream; the caller checks the stream for a read failure.
void readSections(std::istream& in, Sections& out);

// The quoted form of a value as the saved-settings file holds it: double quotes
// around it, "\\" and "\"" escaped, printable ASCII as is, every other byte as
// "\xHH". unquoteValue is its exact inverse (false when the text is not one
// closed quoted word).
std::string quoteValue(const std::string& value);
bool unquoteValue(const std::string& quoted, std::string& value);

}  // namespace settings_file
