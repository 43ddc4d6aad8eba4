// The XML binding layer: the nesting guard held against TinyXML itself, and the
// lookups every reader uses walked over whatever tree the text gives.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "common/foundation/TinyBind.h"

namespace {

// Texts this long could nest deep enough to exhaust the stack of TinyXML's own
// recursion when parsed without the guard.
constexpr std::size_t max_unguarded = 16 * 1024;

std::string printed(const TiXmlNode& node) {
    TiXmlPrinter printer;
    printer.SetStreamPrinting();  // indentation would cost the square of the depth
    node.Accept(&printer);
    return printer.Str();
}

// Every lookup of the layer on the first elements; the layer's own exceptions are
// its way of saying no. Each exception costs the address checker a walk over the
// stack, so a deep document is not walked whole: its elements hold nothing new.
void walk(TiXmlElement* root) {
    std::vector<TiXmlElement*> pending{root};
    for (int walked = 0; !pending.empty() && walked < 256; ++walked) {
        TiXmlElement* e = pending.back();
        pending.pop_back();
        const std::string name = tinybind::element_name(e);
        try {
            tinybind::get_text(e, true);
            tinybind::get_text(e, false);
        } catch (const tinybind::err&) {
        }
        tinybind::first_text_node(e);
        for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
            FUZZ_CHECK(tinybind::get_attribute(e, a->Name()) == e->Attribute(a->Name()));
            FUZZ_CHECK(tinybind::get_required_attribute(e, a->Name()) == e->Attribute(a->Name()));
            try {
                tinybind::get_bool_attribute(e, a->Name());
            } catch (const tinybind::err&) {
            }
            tinybind::element handle(e);
            tinybind::find_child(handle, a->Name(), a->Name(), a->Value());
        }
        try {
            tinybind::get_required_attribute(e, "no such attribute");
            FUZZ_CHECK(e->Attribute("no such attribute") != nullptr);
        } catch (const tinybind::err&) {
        }
        for (tinybind::child_iterator it(e, ""), end; it != end; ++it) {
            // An element TinyXML gave up on before its name stays in the tree unnamed.
            if (!(*it)->ValueStr().empty()) {
                tinybind::element handle(e);
                tinybind::find_child(handle, (*it)->ValueStr());
                FUZZ_CHECK(handle.elem != nullptr);
                tinybind::get_required_child(e, (*it)->ValueStr());
            }
            pending.push_back(*it);
        }
        for (tinybind::child_iterator it(e, name), end; it != end; ++it) FUZZ_CHECK((*it)->ValueStr() == name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text_of(data, size);

    tinybind::Document guarded;
    guarded.Parse(text.c_str());
    const int scanned = tinybind::detail::scanned_depth(text.c_str());
    const bool refused = scanned < 0 || scanned > tinybind::max_nesting_depth;
    if (refused) {
        // Refused before TinyXML ran: nothing of the text is in the document.
        FUZZ_CHECK(guarded.Error());
        FUZZ_CHECK(guarded.FirstChild() == nullptr);
    }
    FUZZ_CHECK(tinybind::detail::built_depth(guarded) <= tinybind::max_nesting_depth);

    // A text the guard refuses for what it is rather than for its depth would make
    // TinyXML read past its end (a multi-byte character cut off by the end, say):
    // TinyXML alone is not given it.
    if (scanned >= 0 && size <= max_unguarded) {
        TiXmlDocument plain;
        plain.Parse(text.c_str());
        // The guard never counts less than TinyXML nests.
        FUZZ_CHECK(scanned >= tinybind::detail::built_depth(plain));
        // A text the guard lets through is parsed exactly as TinyXML alone parses it.
        if (!refused) {
            FUZZ_CHECK(guarded.Error() == plain.Error());
            FUZZ_CHECK(guarded.ErrorId() == plain.ErrorId());
            FUZZ_CHECK(printed(guarded) == printed(plain));
        }
    }

    // The file path of the readers: TinyXML turns line ends into "\n" before the
    // same guarded parse.
    if (size > 0) {
        std::string copy = text;
        if (std::FILE* f = fmemopen(&copy[0], copy.size(), "rb")) {
            tinybind::Document loaded;
            loaded.LoadFile(f);
            std::fclose(f);
            FUZZ_CHECK(tinybind::detail::built_depth(loaded) <= tinybind::max_nesting_depth);
        }
    }

    if (TiXmlElement* root = guarded.FirstChildElement()) {
        walk(root);
        try {
            guarded.root(root->ValueStr());
        } catch (const tinybind::err&) {
            FUZZ_CHECK(false);
        }
    }
    return 0;
}
