// Built with the leak checker: a package element that is refused must leave none of
// what reading it allocated behind.

#include <gtest/gtest.h>

#include "common/foundation/Error.h"
#include "common/foundation/TinyBind.h"
#include "common/packages/Package.h"
#include "support/LeakCheck.h"

namespace {

int leak_reports() { return testsupport::leakReports(); }

}  // namespace

// The checker is really watching: a block whose only pointer is hidden is reported.
TEST(PackageFileLeaks, CheckerSeesAHiddenBlock) {
    const testsupport::HiddenBlocks hidden = testsupport::hiddenBlock();
    testsupport::wipeStack();
    EXPECT_NE(leak_reports(), 0);
    testsupport::freeHiddenBlock(hidden);
}

// An extension package keeps a copy of its element; each of these is refused after
// the copy was made.
TEST(PackageFileLeaks, RefusedExtensionPackagesLeaveNoElementCopy) {
    tinybind::Document doc;
    doc.Parse(
        "<r>"
        "<package name='no-arch' file=''><requires>a</requires></package>"
        "<package name='empty-requirement' file='' arch=''><requires/></package>"
        "<package name='no-md5' file='x.zip' arch=''/>"
        "<package name='bad-md5' file='x.zip' arch='' md5='0123456789abcdef0123456789abcdeZ' buildtime='1' size='1'/>"
        "<package name='bad-time' file='x.zip' arch='' md5='' buildtime='12x' size='1'/>"
        "<package name='bad-size' file='x.zip' arch='' md5='' buildtime='1' size='ten'/>"
        "</r>");
    ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
    ASSERT_EQ(leak_reports(), 0);
    int refused = 0;
    for (tinybind::child_iterator it(doc.root("r"), "package"), end; it != end; ++it) {
        SCOPED_TRACE(it->Attribute("name"));
        try {
            delete Package::createFromXml(*it, 'e');
            ADD_FAILURE() << "not refused";
        } catch (const error&) {
            ++refused;
        } catch (const tinybind::err&) {
            ++refused;
        }
    }
    EXPECT_EQ(refused, 6);
    EXPECT_EQ(leak_reports(), 0);
}
