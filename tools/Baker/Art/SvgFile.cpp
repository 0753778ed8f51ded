/*
 * Parses SVG text with libxml2 and gives access to its elements. The SvgFile constructor reports
 * the first parse error, insists on an <svg> root and embeds the emoji pictures, so whoever holds
 * an SvgFile sees the finished tree. SvgElement is a bare pointer into that tree: copies refer to
 * the same node, and Embed changes the document even though it is const.
 */
#include "Baker/Art/SvgFile.h"

#include "Baker/Art/Glyphs.h"
#include "Baker/Pipeline/BakeError.h"

#include <glib.h>
#include <libxml/parser.h>

#include <algorithm>
#include <mutex>

namespace Vesperlock::Baker {

namespace {

constexpr std::string_view GlyphScheme = "glyph:";

std::string_view Text(const xmlChar* text) {
    return text == nullptr ? "" : reinterpret_cast<const char*>(text);
}

std::string_view Value(const xmlAttr* attribute) {
    // An attribute written with an empty value has no child node.
    return attribute->children == nullptr ? "" : Text(attribute->children->content);
}

void EmbedGlyphs(const SvgElement& root) {
    // Links returns a finished list, and Embed replaces only attributes, so the elements listed
    // stay valid throughout the loop.
    for (const auto& [element, emoji] : root.Links(GlyphScheme)) {
        const auto png = GlyphPng(emoji);
        if (!png) {
            element.Fail(fmt::format("the emoji font has no single glyph for \"{}\"", emoji));
        }
        element.Embed(*png);
    }
}

struct ParseError {
    int Line = 1;
    std::string Message;
};

/// The first error is the cause; those after it only follow from it.
void KeepFirstError(void* parser, xmlError* error) {
    // The constructor of SvgFile leaves the address of its own error variable in _private, which
    // is how this callback, called from C, reaches it. Warnings are passed over.
    auto& first = *static_cast<std::optional<ParseError>*>(static_cast<xmlParserCtxt*>(parser)->_private);
    if (!first && error->level >= XML_ERR_ERROR) {
        const std::string_view message = error->message;
        // Messages from libxml2 end in a line break, which is cut off; without one, find gives
        // npos and the whole message is kept.
        first = {error->line, std::string(message.substr(0, message.find('\n')))};
    }
}

} // namespace

long SvgElement::Line() const {
    return xmlGetLineNo(_node);
}

std::optional<std::string> SvgElement::Attribute(const char* name) const {
    // xmlHasProp ignores namespaces, so asking for "href" also finds "xlink:href". An absent
    // attribute gives nullopt, an empty one an empty string.
    const xmlAttr* attribute = xmlHasProp(_node, reinterpret_cast<const xmlChar*>(name));
    return attribute == nullptr ? std::nullopt : std::optional(std::string(Value(attribute)));
}

std::vector<std::string> SvgElement::AttributeNames() const {
    std::vector<std::string> names;
    for (const xmlAttr* attribute = _node->properties; attribute != nullptr; attribute = attribute->next) {
        names.emplace_back(Text(attribute->name));
    }
    return names;
}

std::vector<SvgElement> SvgElement::Children(std::string_view name) const {
    std::vector<SvgElement> children;
    for (xmlNode* child = xmlFirstElementChild(_node); child != nullptr; child = xmlNextElementSibling(child)) {
        if (Text(child->name) == name) {
            children.emplace_back(child);
        }
    }
    return children;
}

std::string SvgElement::Markup() const {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    // The last argument turns off formatting, since added white space could show up in text
    // elements.
    xmlNodeDump(buffer.get(), _node->doc, _node, 0, 0);
    return std::string(Text(xmlBufferContent(buffer.get())));
}

std::vector<std::pair<SvgElement, std::string>> SvgElement::Links(std::string_view scheme) const {
    std::vector<std::pair<SvgElement, std::string>> links;
    if (const auto href = Attribute("href"); href && href->starts_with(scheme)) {
        links.emplace_back(*this, href->substr(scheme.size()));
    }
    // The element itself comes first and then each subtree in turn, so links are listed in
    // document order.
    for (xmlNode* child = xmlFirstElementChild(_node); child != nullptr; child = xmlNextElementSibling(child)) {
        std::ranges::move(SvgElement(child).Links(scheme), std::back_inserter(links));
    }
    return links;
}

void SvgElement::Embed(std::string_view png) const {
    g_autofree char* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    const std::string uri = std::string("data:image/png;base64,") + encoded;
    const xmlAttr* href = xmlHasProp(_node, reinterpret_cast<const xmlChar*>("href"));
    // Keeping the namespace of the attribute found overwrites an "xlink:href" in place rather than
    // adding a plain "href" beside it. The element must have an href, as all those from Links do.
    xmlSetNsProp(_node, href->ns, href->name, reinterpret_cast<const xmlChar*>(uri.c_str()));
}

void SvgElement::Fail(std::string_view message) const {
    // The document's URL is the path that SvgFile gave to the parser.
    throw BakeError(Text(_node->doc->URL), Line(), message);
}

SvgFile::SvgFile(const Source& source) {
    static std::once_flag initialised;
    // Files are parsed on several threads at once, so the library's global state is set up exactly
    // once beforehand.
    std::call_once(initialised, xmlInitParser);

    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    std::optional<ParseError> error;
    parser->_private = &error;
    parser->sax->serror = KeepFirstError;
    _document.reset(xmlCtxtReadMemory(parser.get(), source.Text.data(), static_cast<int>(source.Text.size()),
                                      source.Path.c_str(), "UTF-8", XML_PARSE_NONET | XML_PARSE_BIG_LINES));
    // Both are tested because libxml2 can report an error and still return a document, for example
    // on an undeclared namespace prefix.
    if (error || !_document) {
        const ParseError cause = error.value_or(ParseError{.Message = "is not XML"});
        throw BakeError(source.Path, cause.Line, cause.Message);
    }
    xmlNode* root = xmlDocGetRootElement(_document.get());
    if (Text(root->name) != "svg") {
        Root().Fail(fmt::format("found <{}>, expected <svg>", Text(root->name)));
    }
    EmbedGlyphs(Root());
}

SvgElement SvgFile::Root() const {
    return SvgElement(xmlDocGetRootElement(_document.get()));
}

// Takes direct children of the root only; <defs> nested deeper are not included.
std::string SvgFile::Definitions() const {
    std::string markup;
    for (const SvgElement& definitions : Root().Children("defs")) {
        markup += definitions.Markup();
    }
    return markup;
}

} // namespace Vesperlock::Baker
