// Built with the leak checker: a package element that is refused must leave none of
// what reading it allocated behind.

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>

#include "common/foundation/Error.h"
#include "common/foundation/TinyBind.h"
#include "common/packages/Package.h"

namespace {

// The leaks the checker finds now; nothing else in this process leaks.
int leak_reports() { return __lsan_do_recoverable_leak_check(); }

constexpr std::uintptr_t mask = 0x5a5a5a5a5a5a5a5aULL;

// A block whose only pointer is kept masked, so the checker cannot see it.
__attribute__((noinline)) std::uintptr_t hidden_block() {
    return reinterpret_cast<std::uintptr_t>(new char[64]) ^ mask;
}

// Overwrites the stack the allocation ran on, where a copy of the pointer may linger.
__attribute__((noinline)) void wipe_stack() {
    volatile char area[16384];
    for (std::size_t i = 0; i < sizeof area; ++i) area[i] = 0;
}

}  // namespace

// The checker is really watching: a block whose only pointer is hidden is reported.
TEST(PackageFileLeaks, CheckerSeesAHiddenBlock) {
    const std::uintptr_t hidden = hidden_block();
    wipe_stack();
    EXPECT_NE(leak_reports(), 0);
    delete[] reinterpret_cast<char*>(hidden ^ mask);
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
