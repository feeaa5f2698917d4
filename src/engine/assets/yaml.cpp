/*
 * Turns the text of one YAML document into a tree of values by pulling parser events one at a
 * time. There is a single current event, which `Advance` replaces. Each reading method expects the
 * first event of its value to be current and leaves the last one current, so callers advance
 * between values. Values carry the file and the line they began on, which is how a failure gets
 * its place. Anchored values are kept by name and copied wherever an alias names them.
 */
#include "engine/assets/yaml.h"

#include <yaml.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Bounds the recursion of `ReadValue`. The root has depth 0, so a value at depth 100 is still read
// and one at 101 fails.
constexpr int kDeepest = 100;
constexpr std::string_view kTags[] = {"", "!template", "!include", "!remove", "!replace"};

std::string TextOf(const yaml_char_t* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

class Reader {
public:
    Reader(std::string_view text, std::string fileName)
        : m_text(text), m_file(std::make_shared<std::string>(std::move(fileName)))
    {
        yaml_parser_initialize(&m_parser);
        yaml_parser_set_input_string(&m_parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }

    // The parser's buffers are freed in the destructor, so a copy would free them twice.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    ~Reader()
    {
        yaml_event_delete(&m_event);
        yaml_parser_delete(&m_parser);
    }

    Value ReadFile()
    {
        Advance();
        // The first step passed the start of the stream. If the end follows at once, the text
        // holds no document, and the result is a value with nothing but its place.
        if (Advance() == YAML_STREAM_END_EVENT) {
            return Here();
        }
        Advance();
        Value document = ReadValue(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) {
            Here().Fail("a file holds one document");
        }
        return document;
    }

private:
    yaml_event_type_t Advance()
    {
        // The event's strings belong to the event, so they are freed before the next one
        // overwrites it. Whatever is needed later must have been copied by then.
        yaml_event_delete(&m_event);
        if (!yaml_parser_parse(&m_parser, &m_event)) {
            At(ProblemMark()).Fail(m_parser.problem ? m_parser.problem : "malformed YAML");
        }
        return m_event.type;
    }

    /// For a byte that is no text, the parser knows only the offset.
    yaml_mark_t ProblemMark() const
    {
        if (m_parser.error != YAML_READER_ERROR) {
            return m_parser.problem_mark;
        }
        const std::string_view before = m_text.substr(0, m_parser.problem_offset);
        return {.line = static_cast<std::size_t>(std::ranges::count(before, '\n'))};
    }

    Value At(const yaml_mark_t& mark) const { return {.file = m_file, .line = static_cast<int>(mark.line) + 1}; }
    Value Here() const { return At(m_event.start_mark); }

    Value ReadValue(int depth)
    {
        if (depth > kDeepest) {
            Here().Fail("nested too deeply");
        }
        if (m_event.type == YAML_ALIAS_EVENT) {
            return ReadAlias();
        }
        // Scalars, lists and maps all begin with these two members.
        const std::string anchor = TextOf(m_event.data.scalar.anchor);
        Value value = Here();
        value.tag = TextOf(m_event.data.scalar.tag);
        if (std::ranges::find(kTags, value.tag) == std::end(kTags)) {
            value.Fail("unknown tag " + value.tag);
        }
        if (m_event.type == YAML_SCALAR_EVENT) {
            ReadScalar(value);
        } else if (m_event.type == YAML_SEQUENCE_START_EVENT) {
            ReadList(value, depth + 1);
        } else {
            ReadMap(value, depth + 1);
        }
        // Stored only once the value is complete, so an alias inside it cannot refer to the value
        // it is part of. A later anchor of the same name replaces this one for the aliases after
        // it.
        if (!anchor.empty()) {
            m_anchors[anchor] = value;
        }
        return value;
    }

    Value ReadAlias() const
    {
        const auto anchored = m_anchors.find(TextOf(m_event.data.alias.anchor));
        if (anchored == m_anchors.end()) {
            Here().Fail("unknown anchor");
        }
        return anchored->second;
    }

    void ReadScalar(Value& value) const
    {
        const std::string text = TextOf(m_event.data.scalar.value);
        value.quoted = m_event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // A plain `~`, `null` or nothing at all leaves the kind as it was, while a quoted "null"
        // is text.
        if (value.quoted || (!text.empty() && text != "~" && text != "null")) {
            value.kind = Value::Kind::Scalar;
            value.text = text;
        }
    }

    void ReadList(Value& list, int depth)
    {
        list.kind = Value::Kind::List;
        while (Advance() != YAML_SEQUENCE_END_EVENT) {
            list.items.push_back(ReadValue(depth));
        }
    }

    void ReadMap(Value& map, int depth)
    {
        map.kind = Value::Kind::Map;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const Value key = ReadValue(depth);
            if (map.Find(key.AsText())) {
                key.Fail(fmt::format("\"{}\" is written twice", key.text));
            }
            Advance();
            // The entry keeps the line of its key, even when the value begins further down.
            map.entries.push_back({key.text, ReadValue(depth), m_file, key.line});
        }
    }

    // Not owned. The parser reads from the same memory, so the caller's text must outlive the
    // reader.
    std::string_view m_text;
    std::shared_ptr<const std::string> m_file;
    yaml_parser_t m_parser{};
    yaml_event_t m_event{};
    std::map<std::string, Value> m_anchors;
};

} // namespace

Value ParseYaml(std::string_view text, std::string fileName)
{
    // An empty view may hold a null pointer, which the parser does not take as input.
    return Reader(text.empty() ? "" : text, std::move(fileName)).ReadFile();
}

} // namespace engine
