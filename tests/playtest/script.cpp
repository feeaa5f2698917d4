/*
 * Turns a script file into one flat list of steps before any of them runs. Each line is split into
 * words and becomes an include read in place, a conditional include folded into a single step, or
 * a plain step whose action comes from ReadStep. All three paths append to the same list, so its
 * order is the order of reading.
 */
#include "tests/playtest/script.h"

#include "engine/base/text.h"
#include "tests/playtest/playtest.h"

#include <fstream>
#include <set>

namespace playtest {
namespace {

namespace fs = std::filesystem;
using engine::Error;

// Cuts a closing "within" and its number off the words: "tap Play within 5" returns 5 and leaves
// "tap Play" for ReadStep. At least one word must come before "within", hence the minimum of
// three.
std::optional<float> TakePatience(std::vector<Word>& words)
{
    if (words.size() < 3 || !words[words.size() - 2].Is("within")) {
        return std::nullopt;
    }
    float seconds = 0;
    Read(seconds, words.back());
    words.resize(words.size() - 2);
    return seconds;
}

class Reader {
public:
    std::vector<Line> Read(const fs::path& file)
    {
        ReadFile(file, "");
        return std::move(m_lines);
    }

private:
    void ReadFile(const fs::path& file, const std::string& includedFrom)
    {
        std::ifstream stream(file);
        // On Linux a directory can open as a stream and then yield no lines, so it is ruled out
        // separately.
        if (!stream || fs::is_directory(file)) {
            throw Error("cannot read {}", file.string());
        }
        // Holds the files still being read, by canonical path so that two spellings of one file
        // match. The entry goes at the end of the file, so a script may include another twice in a
        // row but not from within itself.
        if (!m_open.insert(fs::canonical(file)).second) {
            throw Error("{} includes itself", file.string());
        }
        std::string text;
        for (int number = 1; std::getline(stream, text); ++number) {
            const std::string place = fmt::format("{}:{}", file.string(), number);
            try {
                ReadLine({includedFrom + place, std::string(engine::Trim(text)), file.parent_path(), {}, {}});
            } catch (const Error& error) {
                // Only this file's own place is added, since the including file's catch puts its
                // own in front: "a:3: b:7: ...".
                throw Error("{}: {}", place, error.what());
            }
        }
        m_open.erase(fs::canonical(file));
    }

    void ReadLine(Line line)
    {
        std::vector<Word> words = SplitWords(line.text);
        if (words.size() == 2 && words[0].Is("include")) {
            ReadFile(line.folder / words[1].text, line.place + ": ");
        } else if (words.size() > 3 && words[0].Is("include") && words[2].Is("if")) {
            ReadChoice(std::move(line), words);
        } else if (!words.empty()) {
            line.patience = TakePatience(words);
            line.action = ReadStep(words);
            m_lines.push_back(std::move(line));
        }
    }

    /// "include FILE if CONDITION": the file's steps, read now, run only when the condition holds as they come up.
    void ReadChoice(Line line, std::span<const Word> words)
    {
        Condition condition;
        // The namespace is needed because the member Read hides the free function here.
        playtest::Read(condition, JoinWords(words.subspan(3)));
        // The lines read so far are set aside, so that ReadFile fills an empty list with this
        // file's steps alone; the exchange after it takes those and puts the outer lines back.
        std::vector<Line> outer = std::exchange(m_lines, {});
        ReadFile(line.folder / words[1].text, line.place + ": ");
        auto steps = std::make_shared<const std::vector<Line>>(std::exchange(m_lines, std::move(outer)));
        line.action = [condition, steps](Playtest& test) {
            test.Start();
            if (condition.check(test).holds) {
                test.PlayLines(*steps);
            }
        };
        m_lines.push_back(std::move(line));
    }

    std::vector<Line> m_lines;
    std::set<fs::path> m_open;
};

} // namespace

std::vector<Line> ReadScript(const fs::path& file)
{
    return Reader().Read(file);
}

} // namespace playtest
