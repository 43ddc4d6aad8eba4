#include <gtest/gtest.h>

#include <rpm/rpmlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Md5.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/PackageFile.h"
#include "support/ErrorChecks.h"
#include "support/Printed.h"
#include "support/Scratch.h"

namespace {

void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

void write_file(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

using testsupport::printed;

// The first line of every failed package read, naming the file.
std::string readFailure(const std::string& file) { return format_message(msg::err_pkgread, file); }

// The repository's fault, which support must see.
constexpr ErrorKind badDescription{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};

bool contains(const std::vector<std::string>& list, const std::string& item) {
    for (const auto& s : list)
        if (s == item) return true;
    return false;
}

const DependencyFile* file_provide(const Package& p, const std::string& path) {
    for (const auto& d : p.getProvides())
        if (auto* f = dynamic_cast<const DependencyFile*>(d.get()))
            if (f->getName() == path) return f;
    return nullptr;
}

// Package files built once for the whole suite with the real Debian tools, in a
// scratch directory (HOME and the rpm top directory included), removed at the end.
class PackageFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = std::make_unique<testsupport::ScratchDir>("om_pkgfile");
        dir = scratch->path;
        buildRpm();
        buildDebs();
    }
    static void TearDownTestSuite() { scratch.reset(); }

    static void buildRpm() {
        const std::string top = dir + "/rpm";
        run("mkdir -p " + shell_quote(top + "/SPECS"));
        write_file(top + "/SPECS/omtest.spec",
                   "Name: omtest\nEpoch: 2\nVersion: 1.2\nRelease: 3\nSummary: test package\nLicense: none\n"
                   "BuildArch: noarch\n"
                   "Requires: coreutils >= 8.0\nRequires: libfoo <= 2.0\nRequires: /bin/sh\n"
                   "Provides: omtest-cap = 5.0\nConflicts: oldthing < 1.0\nObsoletes: ancient\n"
                   "%description\ntest\n"
                   "%install\nmkdir -p %{buildroot}/opt/omtest\necho hello > %{buildroot}/opt/omtest/file.txt\n"
                   "ln -s file.txt %{buildroot}/opt/omtest/link\n"
                   "%files\n/opt/omtest\n");
        run("HOME=" + shell_quote(dir) + " rpmbuild -bb --nodeps --quiet --define " + shell_quote("_topdir " + top) +
            " --define " + shell_quote("_dbpath " + dir + "/rpmdb") + " --define 'debug_package %{nil}' " +
            shell_quote(top + "/SPECS/omtest.spec") + " >/dev/null 2>&1");
        rpmFile = top + "/RPMS/noarch/omtest-1.2-3.noarch.rpm";
        buildSignedRpm();
    }

    // A copy of the package signed with a fresh key that no RPM database knows.
    // The key ring and its agent live in the scratch directory; the agent is
    // stopped again at once.
    static void buildSignedRpm() {
        const std::string gnupg = dir + "/gnupg";
        const std::string env = "HOME=" + shell_quote(dir) + " GNUPGHOME=" + shell_quote(gnupg) + " ";
        run("mkdir -m 700 " + shell_quote(gnupg));
        write_file(dir + "/keyparams",
                   "%no-protection\nKey-Type: RSA\nKey-Length: 2048\nName-Real: Omnisetup Test\n"
                   "Name-Email: test@example.invalid\nExpire-Date: 0\n%commit\n");
        signedRpmFile = dir + "/signed-omtest-1.2-3.noarch.rpm";
        run("cp " + shell_quote(rpmFile) + " " + shell_quote(signedRpmFile));
        const int keyMade = std::system(
            (env + "gpg --batch --gen-key " + shell_quote(dir + "/keyparams") + " >/dev/null 2>&1").c_str());
        const int signedOk = keyMade == 0 ? std::system((env + "rpmsign --define '__gpg /usr/bin/gpg' --define " +
                                                         shell_quote("_gpg_name Omnisetup Test") + " --define " +
                                                         shell_quote("_gpg_path " + gnupg) + " --addsign " +
                                                         shell_quote(signedRpmFile) + " >/dev/null 2>&1 </dev/null")
                                                            .c_str())
                                          : -1;
        if (std::system((env + "gpgconf --kill all >/dev/null 2>&1").c_str()) != 0) {
            // Nothing to stop when no agent was started.
        }
        ASSERT_EQ(keyMade, 0);
        ASSERT_EQ(signedOk, 0);
    }

    static void buildDebs() {
        const std::string root = dir + "/debroot";
        run("mkdir -p " + shell_quote(root + "/DEBIAN") + " " + shell_quote(root + "/usr/share/omdeb"));
        write_file(root + "/usr/share/omdeb/readme", "hi\n");
        write_file(root + "/DEBIAN/control",
                   "Package: omdeb\nVersion: 1:2.0-1\nArchitecture: all\nMaintainer: Test <t@example.invalid>\n"
                   "Depends: libc6\nDescription: test package\n a test\n");
        debFile = dir + "/omdeb_2.0-1_all.deb";
        run("dpkg-deb --build --root-owner-group " + shell_quote(root) + " " + shell_quote(debFile) + " >/dev/null");

        // An archive whose control data lacks the Version field (dpkg-deb refuses
        // to build one, so it is put together by hand).
        const std::string raw = dir + "/raw";
        run("mkdir -p " + shell_quote(raw));
        write_file(raw + "/control", "Package: noversion\nArchitecture: all\nDescription: x\n");
        write_file(raw + "/debian-binary", "2.0\n");
        run("cd " + shell_quote(raw) +
            " && tar czf control.tar.gz ./control && tar czf data.tar.gz --files-from /dev/null"
            " && ar rc ../noversion.deb debian-binary control.tar.gz data.tar.gz");
        noVersionDeb = dir + "/noversion.deb";
    }

    static std::string dir;
    static std::string rpmFile;
    static std::string signedRpmFile;
    static std::unique_ptr<testsupport::ScratchDir> scratch;
    static std::string debFile;
    static std::string noVersionDeb;
};

std::unique_ptr<testsupport::ScratchDir> PackageFiles::scratch;
std::string PackageFiles::dir;
std::string PackageFiles::rpmFile;
std::string PackageFiles::signedRpmFile;
std::string PackageFiles::debFile;
std::string PackageFiles::noVersionDeb;

}  // namespace

TEST_F(PackageFiles, RpmHeaderGivesIdentityDependenciesAndFiles) {
    std::unique_ptr<Package> p(Package::create("placeholder", "0", rpmFile));
    ASSERT_NE(dynamic_cast<RPMPackage*>(p.get()), nullptr);
    p->readInfo();

    EXPECT_STREQ(p->getName(), "omtest");
    ASSERT_NE(p->getVersion(), nullptr);
    EXPECT_EQ(p->getVersion()->getVersion(), "1.2");
    EXPECT_EQ(p->getVersion()->getRelease(), "3");
    EXPECT_TRUE(p->getVersion()->hasEpoch());
    EXPECT_EQ(p->getVersion()->getEpoch(), 2u);
    EXPECT_STREQ(p->getArch(), "noarch");
    EXPECT_GT(p->getBuildTime(), 0u);

    const auto requires_ = printed(p->getRequires());
    EXPECT_TRUE(contains(requires_, "coreutils >= 8.0"));
    EXPECT_TRUE(contains(requires_, "libfoo <= 2.0"));  // LESS|EQUAL
    EXPECT_TRUE(contains(requires_, "/bin/sh"));
    for (const auto& r : requires_) EXPECT_EQ(r.rfind("rpmlib(", 0), std::string::npos) << r;

    const auto provides = printed(p->getProvides());
    EXPECT_TRUE(contains(provides, "omtest-cap = 5.0"));
    EXPECT_TRUE(contains(provides, "omtest = 2:1.2-3"));

    const DependencyFile* regular = file_provide(*p, "/opt/omtest/file.txt");
    ASSERT_NE(regular, nullptr);
    EXPECT_TRUE(regular->isRegular());
    ASSERT_NE(regular->getDigest(), nullptr);
    // rpm records SHA-256 here; the digest keeps its first 16 bytes.
    EXPECT_EQ(regular->getDigestText(), "5891b5b522d5df086d0ff0b110fbd9d2");

    const DependencyFile* link = file_provide(*p, "/opt/omtest/link");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getDigest(), nullptr);
    EXPECT_STREQ(link->getLinkTarget(), "file.txt");

    const DependencyFile* directory = file_provide(*p, "/opt/omtest");
    ASSERT_NE(directory, nullptr);
    EXPECT_TRUE(directory->isDirectory());

    EXPECT_EQ(printed(p->getConflicts()), std::vector<std::string>{"oldthing < 1.0"});
    EXPECT_EQ(printed(p->getObsoletes()), std::vector<std::string>{"ancient"});

    EXPECT_EQ(p->getMd5().toText(), get_file_md5(rpmFile));
    EXPECT_TRUE(p->isFileMd5Valid());
    EXPECT_GT(p->getSize(), 0);
    EXPECT_GT(p->getInstallTime(), 0);
}

// A signature by a key missing from the RPM database does not make the header unreadable.
TEST_F(PackageFiles, RpmSignedByAnUnknownKeyStillReads) {
    std::unique_ptr<Package> p(Package::create("placeholder", "0", signedRpmFile));
    p->readInfo();
    EXPECT_STREQ(p->getName(), "omtest");
    EXPECT_EQ(p->getVersion()->toString(), "2:1.2-3");
    EXPECT_EQ(p->getMd5().toText(), get_file_md5(signedRpmFile));
    EXPECT_NE(p->getMd5().toText(), get_file_md5(rpmFile));  // the signature changed the file
}

TEST_F(PackageFiles, UnreadableRpmReportsTheFile) {
    const std::string junk = dir + "/junk.rpm";
    write_file(junk, "this is not an rpm");
    std::unique_ptr<Package> absent(Package::create("x", "1", dir + "/absent.rpm"));
    EXPECT_RAISES(absent->readInfo(), errkind::system,
                  format_message(msg::err_pkgread_cause, dir + "/absent.rpm", std::strerror(ENOENT)) + "\n");
    // The reason given for a file that is no package is whatever librpm logged last,
    // as librpm records nothing for it: "(no error)" in a fresh process, another
    // file's message after an earlier read.
    const char* last = rpmlogMessage();
    const std::string lastLogged = last ? last : "";
    std::unique_ptr<Package> p(Package::create("x", "1", junk));
    EXPECT_RAISES(p->readInfo(), errkind::system, format_message(msg::err_pkgread_cause, junk, lastLogged) + "\n");
}

// The file name comes from a downloaded build description; it must reach dpkg as
// one argument, whatever characters it holds.
TEST_F(PackageFiles, DebControlDataWithHostileAndBlankFileNames) {
    // Commands smuggled into the names would create "pwned" in the working directory.
    struct InDir {
        std::string previous = get_current_dir_name();
        explicit InDir(const std::string& d) { EXPECT_EQ(chdir(d.c_str()), 0); }
        ~InDir() { EXPECT_EQ(chdir(previous.c_str()), 0); }
    } inDir(dir);
    const std::string marker = dir + "/pwned";
    const std::vector<std::string> names = {
        "omdeb_2.0-1_all.deb", "with blank.deb",
        "x;touch pwned;.deb",  "it's $(touch pwned) `touch pwned` && touch pwned.deb",
        "-leading-dash.deb",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = dir + "/" + name;
        if (path != debFile) run("cp " + shell_quote(debFile) + " " + shell_quote(path));
        // Absolute names, and the relative one that begins with a dash, which must
        // not be taken for an option.
        for (const std::string& file : {path, name}) {
            if (file == name && name[0] != '-') continue;
            std::unique_ptr<Package> p(Package::create("placeholder", "0", file));
            ASSERT_NE(dynamic_cast<DebPackage*>(p.get()), nullptr);
            p->readInfo();
            EXPECT_STREQ(p->getName(), "omdeb");
            EXPECT_EQ(p->getVersion()->toString(), "1:2.0-1");
            EXPECT_EQ(p->getVersion()->getEpoch(), 1u);
            EXPECT_NE(dynamic_cast<DebVersion*>(p->getVersion()), nullptr);
            EXPECT_STREQ(p->getArch(), "all");
            EXPECT_EQ(p->getMd5().toText(), get_file_md5(path));
        }
        EXPECT_FALSE(exists(marker)) << "the file name ran a command";
    }
}

TEST_F(PackageFiles, DebFailuresCarryThePackageReadLine) {
    struct Case {
        std::string file;
        ErrorKind kind;     // the cause's, which the package-read line does not change
        std::string cause;  // the line below the package-read line, with its line break
    };
    const Case cases[] = {
        // The internal error for a missing Version line, at its fixed place.
        {noVersionDeb, errkind::internal, testsupport::internalErrorText("common/DebPackage", 46)},
        // dpkg's own failure: its exit code for a missing archive.
        {dir + "/absent.deb",
         ErrorKind{ErrorClass::system, RetryAdvice::again, SystemState::unsure, SupportAdvice::maybe},
         "Error 2 in execution of dpkg\n"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Package> p(Package::create("x", "1", c.file));
        EXPECT_RAISES(p->readInfo(), c.kind, readFailure(c.file) + "\n" + c.cause) << c.file;
    }
}

TEST(PackageCreate, KindByFileNameEnding) {
    std::unique_ptr<Package> rpm(Package::create("a", "1.0-2", "a-1.0-2.noarch.rpm"));
    EXPECT_NE(dynamic_cast<RPMPackage*>(rpm.get()), nullptr);
    EXPECT_EQ(rpm->getFile(), "a-1.0-2.noarch.rpm");
    std::unique_ptr<Package> deb(Package::create("a", "1.0-2", "a_1.0-2_all.deb"));
    EXPECT_NE(dynamic_cast<DebVersion*>(deb->getVersion()), nullptr);
    EXPECT_RAISES(delete Package::create("a", "1.0", "a-1.0.tar"), errkind::unclassified,
                  "Unable to create package object from file a-1.0.tar\n");
}

TEST(PackageCreate, FromBuildDescriptionXml) {
    tinybind::Document doc;
    doc.Parse(
        "<r>"
        "<package name='a' file='a-1.0-2.x86_64.rpm' version='1.0' release='2' arch='x86_64' "
        "md5='0123456789abcdef0123456789abcdef' buildtime='1700000000' size='42' classes='x,y'/>"
        "<package name='ext' file='' arch=''><requires>a &gt;= 1.0</requires><provides>cap</provides></package>"
        "<package name='act' file='' arch='noarch'><actions/></package>"
        "<package name='b' file='b.rpm' version='1.0' release='' arch='noarch'/>"
        "<package name='c' file='c-1.0.tar' version='1.0' release='' arch='noarch' md5='' buildtime='' size=''/>"
        "<package name='d' file='d.rpm' version='1.0' release='' arch='noarch' "
        "md5='0123456789abcdef0123456789abcdeZ' buildtime='1' size='1'/>"
        "<package name='e' file='' arch=''><requires/></package>"
        "</r>");
    ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
    tinybind::child_iterator it(doc.root("r"), "package");

    std::unique_ptr<Package> a(Package::createFromXml(*it, 'b'));
    EXPECT_EQ(a->getVersion()->toString(), "1.0-2");
    EXPECT_STREQ(a->getArch(), "x86_64");
    EXPECT_EQ(a->getType(), 'b');
    EXPECT_EQ(a->getMd5().toText(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(a->getBuildTime(), 1700000000u);
    EXPECT_EQ(a->getSize(), 42);
    EXPECT_EQ(a->getClassesText(), "x, y");

    it.next();
    std::unique_ptr<Package> ext(Package::createFromXml(*it, 'e'));
    auto* extPkg = dynamic_cast<ExtCatalogPackage*>(ext.get());
    ASSERT_NE(extPkg, nullptr);
    EXPECT_EQ(extPkg->getExtCode(), "");
    EXPECT_NE(ext->getXmlElement(), nullptr);
    EXPECT_EQ(printed(ext->getRequires()), std::vector<std::string>{"a >= 1.0"});
    EXPECT_EQ(printed(ext->getProvides()), std::vector<std::string>{"cap"});  // no file, no actions: no self provide
    EXPECT_STREQ(ext->getArch(), "noarch");

    it.next();
    std::unique_ptr<Package> act(Package::createFromXml(*it, 'e'));
    EXPECT_EQ(act->getProvides().size(), 1u);  // the self provide, because of the actions

    it.next();  // "b": no md5/buildtime/size although it has a file
    EXPECT_RAISES(delete Package::createFromXml(*it, 'b'), badDescription,
                  Messages::getMessage(msg::err_bad_pkgtag) + "\n");

    it.next();
    EXPECT_RAISES(delete Package::createFromXml(*it, 'b'), errkind::unclassified,
                  "Unable to create package object from file c-1.0.tar\n");

    it.next();                           // an MD5 text with a non-hex character is refused, not misread
    testing::internal::CaptureStderr();  // the refused character's code, in hexadecimal
    EXPECT_RAISES(delete Package::createFromXml(*it, 'b'), errkind::internal,
                  "MD5 string contains non-hex symbol: Z (90)\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "5a\n");

    it.next();  // a dependency child without text
    EXPECT_THROW(delete Package::createFromXml(*it, 'e'), tinybind::err);
}

TEST(PackageCreate, ParseRequiresNeedsTheXmlElement) {
    Package p("noxml", std::string("1.0"));
    EXPECT_RAISES(p.parseRequires(), errkind::internal, testsupport::internalErrorText("common/Package", 570));
}

TEST(PackageMd5, FileMd5CheckAgainstMissingAndChangedFile) {
    testsupport::ScratchDir scratch("om_pkgfile");
    const std::string file = scratch.path + "/p.rpm";
    write_file(file, "payload");
    std::unique_ptr<Package> p(Package::create("p", "1", file));
    p->setMd5(get_file_md5(file));
    EXPECT_TRUE(p->isFileMd5Valid());
    write_file(file, "changed");
    EXPECT_FALSE(p->isFileMd5Valid());
    std::remove(file.c_str());
    EXPECT_FALSE(p->isFileMd5Valid());
}
