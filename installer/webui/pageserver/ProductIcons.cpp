/*
 * Answers the two icon addresses with a PNG, taken from the back end or, failing that, built in.
 * Both handlers go through productIconPage, which asks the back end for the product's icon,
 * decodes the base64 text of the reply and writes the bytes. A missing id, a back end error, a
 * status other than ok and an empty picture all end in the default icon, so the page shows an
 * image instead of a broken one.
 */
#include "installer/webui/pageserver/ProductIcons.h"

#include <tinyxml.h>

#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/TinyBind.h"
#include "installer/webui/pageserver/EmbeddedFiles.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/Responses.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace pageserver {
namespace {

void sendDefaultProductIcon(kit::HandlerArg& arg, bool enabled) {
    const EmbeddedFile& icon =
        embeddedFile(enabled ? "/images/icon_default_product.png" : "/images/icon_default_product_disabled.png");
    writePngReply(arg, icon.bytes, icon.size);
}

std::string productIconRequest(const std::string& id, bool enabled) {
    std::unique_ptr<TiXmlElement> root = newRequestRoot(protocol::command::getProductIcon);
    TiXmlElement* command = root->FirstChildElement(protocol::commandElement);
    command->SetAttribute("prod_id", id);
    command->SetAttribute("enabled", enabled ? "true" : "false");
    return printRequest(std::move(root));
}

// The alphabet's value from 0 to 63, or -1 for a character outside it, which decodeBase64 skips.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

void productIconPage(PageServerState& state, kit::HandlerArg& arg, bool enabled) {
    // A request without a query and one without prod_id both give an empty id, and the default
    // icon is sent without asking the back end.
    const std::string id = arg.hasQuery ? formVariable(arg.query, "prod_id", 1024) : std::string();
    if (id.empty()) return sendDefaultProductIcon(arg, enabled);
    // Asked afresh every time: the back end's catalogue may have changed since (another
    // source in the preferences, a new release), and a kept icon would outlive it.
    tinybind::Document document;
    std::string status;
    std::vector<PageMessage> ignored;
    TiXmlElement* data = nullptr;
    try {
        data = state.backend.requestBackend(arg, document, productIconRequest(id, enabled), status, ignored);
    } catch (const error&) {
        // The error is dropped on purpose of the reply's form: the client expects a picture here
        // and could not show a message.
        return sendDefaultProductIcon(arg, enabled);
    }
    // "bad_page" has been answered with its redirect already.
    if (status == protocol::status::badPage) return;
    const char* text = data ? data->GetText() : nullptr;
    if (status != protocol::status::ok || text == nullptr || *text == '\0') return sendDefaultProductIcon(arg, enabled);
    std::string bytes;
    decodeBase64(text, bytes);
    if (bytes.empty()) return sendDefaultProductIcon(arg, enabled);
    writePngReply(arg, bytes.data(), bytes.size());
}

}  // namespace

// Appends to bytes without clearing it. Four characters give three bytes: TWFu has the values 19,
// 22, 5 and 46, which make 77, 97 and 110, the text Man.
void decodeBase64(const std::string& text, std::string& bytes) {
    int group[4];
    int count = 0;
    for (const char c : text) {
        if (c == '=') break;
        const int value = base64Value(c);
        if (value < 0) continue;
        // count is at most 3 here, since it goes back to 0 after each full group; group cannot
        // overflow.
        group[count++] = value;
        if (count < 4) continue;
        bytes += static_cast<char>((group[0] << 2) | (group[1] >> 4));
        bytes += static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
        bytes += static_cast<char>(((group[2] & 0x03) << 6) | group[3]);
        count = 0;
    }
    // Two characters left over hold one byte, three hold two: TQ== stops at the first = with 19
    // and 16, which make 77. A single leftover character has only six bits and is dropped.
    if (count >= 2) bytes += static_cast<char>((group[0] << 2) | (group[1] >> 4));
    if (count == 3) bytes += static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
}

void handleEnabledProductIcon(PageServerState& state, kit::HandlerArg& arg) { productIconPage(state, arg, true); }
void handleDisabledProductIcon(PageServerState& state, kit::HandlerArg& arg) { productIconPage(state, arg, false); }

}  // namespace pageserver
