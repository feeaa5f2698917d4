#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A Perl-style regular expression over UTF-8, in which \w, \b, \s, \d and letter case follow Unicode. Each malformed
/// byte of a text counts as U+FFFD. Copies are cheap, and any thread may use one.
class Pattern {
public:
    enum class Case { Exact, Ignore };

    /// A wrong expression throws, naming the place. So does a match that would take unreasonably long.
    explicit Pattern(std::string_view expression, Case letterCase = Case::Exact);

    /// An expression that matches exactly this text.
    static std::string Escape(std::string_view text);

    /// From the first character to the last; a final line break is not forgiven.
    bool MatchesWhole(std::string_view text) const;
    bool IsFoundIn(std::string_view text) const;

    /// The replacement is taken as it stands.
    std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

private:
    friend std::string ToLower(std::string_view text);
    class Program;

    std::shared_ptr<const Program> m_program;
};

/// Lower case in every script, whatever the locale.
std::string ToLower(std::string_view text);

} // namespace engine
