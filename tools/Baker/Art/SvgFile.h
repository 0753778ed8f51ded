#pragma once

#include "Baker/Pipeline/Files.h"

#include <libxml/tree.h>

#include <memory>
#include <optional>

namespace Vesperlock::Baker {

/// A view of one element, valid while its file lives.
class SvgElement {
public:
    explicit SvgElement(xmlNode* node) : _node(node) {}

    long Line() const;
    std::optional<std::string> Attribute(const char* name) const;
    std::vector<std::string> AttributeNames() const;
    std::vector<SvgElement> Children(std::string_view name) const;
    std::string Markup() const;

    /// This element and all below it whose href starts with the scheme, each with the rest of its href.
    std::vector<std::pair<SvgElement, std::string>> Links(std::string_view scheme) const;
    /// Makes the href hold a PNG file.
    void Embed(std::string_view png) const;

    /// Throws a BakeError that points at this element.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    xmlNode* _node;
};

/// A parsed source file in which every "glyph:" reference is replaced by its picture.
class SvgFile {
public:
    explicit SvgFile(const Source& source);

    SvgElement Root() const;
    /// The markup of the root's <defs> children.
    std::string Definitions() const;

private:
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> _document{nullptr, xmlFreeDoc};
};

} // namespace Vesperlock::Baker
