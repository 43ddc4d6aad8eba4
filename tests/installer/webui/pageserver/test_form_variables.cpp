#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "installer/webui/pageserver/FormVariables.h"

using namespace pageserver;

namespace {

struct DecodeCase {
    std::string body;
    const char* name;
    std::size_t size;
    int result;
    std::string value;  // what the buffer holds afterwards (untouched: "unchanged")
};

TEST(FormVariables, Table) {
    const DecodeCase cases[] = {
        {"login=root&password=x", "login", 1024, 4, "root"},
        {"login=root&password=x", "password", 1024, 1, "x"},
        {"LOGIN=root", "login", 1024, 4, "root"},
        {"xlogin=a&login=b", "login", 1024, 1, "b"},
        {"a=1&login=b&login=c", "login", 1024, 1, "b"},
        {"login=a+b%20c", "login", 1024, 5, "a b c"},
        {"login=%41%4a%4A", "login", 1024, 3, "AJJ"},
        {"login=100%", "login", 1024, 4, "100%"},
        {"login=%zz", "login", 1024, 3, "%zz"},
        {"login=%4", "login", 1024, 2, "%4"},
        {"login=", "login", 1024, 0, ""},
        {"login", "login", 1024, -1, "unchanged"},
        {"other=1", "login", 1024, -1, "unchanged"},
        {"", "login", 1024, -1, "unchanged"},
        {"login=abcdef", "login", 4, 3, "abc"},
        {"login=abcdef", "login", 1, 0, ""},
        {"login=abc", "login", 0, -1, "unchanged"},
        {"login=a%26b&x=1", "login", 1024, 3, "a&b"},
    };
    for (const DecodeCase& c : cases) {
        char value[1100];
        std::strcpy(value, "unchanged");
        const int n = shttpd_get_var(c.name, c.body.data(), c.body.size(), value, c.size);
        EXPECT_EQ(c.result, n) << c.body << " / " << c.name << " / " << c.size;
        EXPECT_EQ(c.value, std::string(value)) << c.body;
    }
}

// Each field at the size its reader gives it: the value stops one short of the buffer
// and never runs past it.
TEST(FormVariables, FieldsAtEveryBufferSizeTheReadersUse) {
    const struct {
        const char* name;
        std::size_t size;
    } fields[] = {{"login_locale", 20}, {"login", 1024}, {"password", 1024}, {"csrf_token", 40},
                  {"secret", 256},      {"locale", 20}};
    for (const auto& f : fields) {
        for (std::size_t length : {f.size - 2, f.size - 1, f.size, f.size + 1, 3 * f.size}) {
            const std::string body = std::string(f.name) + "=" + std::string(length, 'v') + "&tail=1";
            std::string buffer(f.size + 16, '#');
            const int n = shttpd_get_var(f.name, body.data(), body.size(), &buffer[0], f.size);
            const std::size_t expected = std::min(length, f.size - 1);
            EXPECT_EQ(static_cast<int>(expected), n) << f.name << " " << length;
            EXPECT_EQ('\0', buffer[expected]);
            EXPECT_EQ(std::string(16, '#'), buffer.substr(f.size)) << "written past the buffer";
            EXPECT_EQ(expected, formVariable(body, f.name, f.size).size());
        }
    }
}

TEST(FormVariables, BodyWithNulBytesIsReadByLength) {
    const std::string body("a=1\0&login=x&", 13);
    char value[16];
    EXPECT_EQ(1, shttpd_get_var("login", body.data(), body.size(), value, sizeof value));
    EXPECT_STREQ("x", value);
    // A name is never matched across a NUL in the body.
    const std::string hidden("lo\0in=y", 7);
    EXPECT_EQ(-1, shttpd_get_var("lo", hidden.data(), hidden.size(), value, sizeof value));
}

// A posted selection or setting value is read whole, however long: the 2 KB buffers
// of the forms used to cut it, and a cut id no longer named its component.
TEST(PostedField, WholeValuesAndNamesAsTheBrowserEncodesThem) {
    const std::string longList(70000, 'c');
    const std::string body = "product_list=p1&p1_components=" + longList + "&p+one_x%26y%3Dz=install&q=%22quoted%22";
    EXPECT_EQ(longList, postedField(body, "p1_components"));
    EXPECT_EQ("install", postedField(body, "p one_x&y=z"));
    EXPECT_EQ("\"quoted\"", postedField(body, "q"));
    EXPECT_EQ("", postedField(body, "absent"));
    EXPECT_EQ("p1", postedField(body, "product_list"));
}

}  // namespace
