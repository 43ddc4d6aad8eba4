#pragma once

// librpm's entry points, opened the first time a run reads an .rpm header or names an
// RPM signing key. Debian hosts and most short runs never do, and librpm with what
// it pulls in (its I/O library, a database engine, compression and crypto
// libraries) is a large part of what loading the program costs; so it is not
// linked, only opened here by the soname the build found. Its I/O library comes in
// as librpm's own dependency, and its functions are found through librpm.
//
// The types and tags come from librpm's headers; each entry has the type of the
// function it stands for, so a mismatch is a compile error.

#include <rpm/header.h>
#include <rpm/rpmio.h>
#include <rpm/rpmlib.h>
#include <rpm/rpmlog.h>
#include <rpm/rpmpgp.h>
#include <rpm/rpmtd.h>
#include <rpm/rpmts.h>

struct RpmLibrary {
    decltype(&::rpmReadConfigFiles) readConfigFiles;
    decltype(&::rpmReadPackageFile) readPackageFile;
    decltype(&::rpmtsCreate) tsCreate;
    decltype(&::rpmtsFree) tsFree;
    decltype(&::headerGet) headerGet;
    decltype(&::headerFree) headerFree;
    decltype(&::rpmtdNew) tdNew;
    decltype(&::rpmtdFree) tdFree;
    decltype(&::rpmtdFreeData) tdFreeData;
    decltype(&::rpmtdCount) tdCount;
    decltype(&::rpmtdSetIndex) tdSetIndex;
    decltype(&::rpmtdGetString) tdGetString;
    decltype(&::rpmtdGetUint32) tdGetUint32;
    decltype(&::rpmtdGetUint16) tdGetUint16;
    // librpm's I/O library
    decltype(&::Fopen) fopen;
    decltype(&::Fclose) fclose;
    decltype(&::Ferror) ferror;
    decltype(&::Fstrerror) fstrerror;
    decltype(&::Fileno) fileno;
    decltype(&::rpmlogMessage) logMessage;
    decltype(&::pgpParsePkts) pgpParsePkts;
    decltype(&::pgpPubkeyKeyID) pgpPubkeyKeyID;
};

// The process's one table, librpm opened on the first call. When the library or one
// of its functions is missing, raises "err_rpm_read_config" followed by the loader's
// reason, which names the library; the next call tries again.
const RpmLibrary& rpm_library();
