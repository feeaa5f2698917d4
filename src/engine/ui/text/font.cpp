/*
 * Finds which font file draws a character and with what advance. Font::Named looks the font up in
 * a shared Library built from settings/fonts; GlyphOf then answers from a cache per weight, or has
 * Weight::Find walk that weight's files, opening each as it is reached. Glyphs point at the
 * Library's faces, so they must not outlive it.
 */
#include "engine/ui/text/font.h"

#include "engine/assets/content.h"
#include "engine/base/slot.h"
#include "engine/ui/text/typeface.h"

#include <map>

namespace engine {
namespace {

constexpr float kBlankAdvance = 0.5F;
constexpr float kBlankCapHeight = 0.7F;

std::vector<std::string> ReadFiles(const Value& list)
{
    std::vector<std::string> files;
    for (const Value& file : list.AsList()) {
        if (!std::filesystem::exists(file.AsText())) {
            file.Fail("there is no such font file; scripts/packages.txt lists the packages that bring the fonts");
        }
        files.push_back(file.AsText());
    }
    return files;
}

Font ReadFont(const Value& font)
{
    const Value* regular = font.Find("regular");
    const Value* bold = font.Find("bold");
    // Counting the entries catches unknown keys: 'regular' beside a misspelt 'bold' makes two
    // where one is allowed.
    if (!regular || font.AsMap().size() != (bold ? 2 : 1)) {
        font.Fail("a font has a list 'regular' and perhaps a list 'bold'");
    }
    return {ReadFiles(*regular), ReadFiles(bold ? *bold : *regular)};
}

struct Library {
    Library()
    {
        if (const Value* settings = Content::Document("settings/fonts")) {
            for (const Value::Entry& entry : settings->AsMap()) {
                fonts.emplace(entry.key, ReadFont(entry.value));
            }
        }
    }

    /// Files are opened when first needed, which for most fall-backs is never.
    const Typeface& Open(const std::string& file) { return faces.try_emplace(file, file).first->second; }

    // A std::map never moves its entries, so the pointers in cached glyphs stay valid as more
    // files are opened.
    std::map<std::string, Typeface> faces;
    std::map<std::string, Font, std::less<>> fonts;
    Font blank;
};

Slot<Library> library;

} // namespace

const Font& Font::Named(std::string_view name)
{
    if (library->fonts.empty()) {
        return library->blank;
    }
    const auto found = library->fonts.find(name);
    if (found == library->fonts.end()) {
        throw Error("settings/fonts has no font '{}'", name);
    }
    return found->second;
}

Font::Font(std::vector<std::string> files, std::vector<std::string> boldFiles)
    : m_regular{.files = std::move(files)}, m_bold{.files = std::move(boldFiles)}
{
}

// Cached under the code asked for, even if a question mark stands in, so the files are searched
// once per code and weight. The reference outlasts later insertions.
const Glyph& Font::GlyphOf(char32_t code, bool bold) const
{
    const Weight& weight = bold ? m_bold : m_regular;
    const auto known = weight.glyphs.find(code);
    return known != weight.glyphs.end() ? known->second : weight.glyphs.emplace(code, weight.Find(code)).first->second;
}

float Font::CapHeight() const
{
    // 0 means not measured yet; the regular weight's H decides for both.
    if (m_capHeight == 0) {
        const Typeface* face = GlyphOf(U'H', false).face;
        m_capHeight = face ? face->CapHeight() : kBlankCapHeight;
    }
    return m_capHeight;
}

float Font::Kerning(const Glyph& left, const Glyph& right)
{
    return left.face && left.face == right.face ? left.face->Kerning(left.code, right.code) : 0;
}

Glyph Font::Weight::Find(char32_t code) const
{
    // Every file is tried for the character before any is tried for the question mark, so a
    // fall-back's real glyph beats the first file's '?'.
    for (const char32_t shown : {code, U'?'}) {
        for (const std::string& file : files) {
            if (const Typeface& face = library->Open(file); face.Has(shown)) {
                return {&face, shown, face.Advance(shown)};
            }
        }
    }
    return {nullptr, code, kBlankAdvance};
}

} // namespace engine
