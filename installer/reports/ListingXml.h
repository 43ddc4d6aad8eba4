#pragma once

#include <tinyxml.h>

#include <string>

// Appends <name>text</name> to the parent and returns it; the parent owns it.
inline TiXmlElement* appendTextElement(TiXmlElement& parent, const char* name, const std::string& text) {
    auto* element = new TiXmlElement(name);
    element->LinkEndChild(new TiXmlText(text));
    parent.LinkEndChild(element);
    return element;
}

// Appends an empty <name/> to the parent and returns it; the parent owns it.
inline TiXmlElement* appendElement(TiXmlNode& parent, const char* name) {
    auto* element = new TiXmlElement(name);
    parent.LinkEndChild(element);
    return element;
}
