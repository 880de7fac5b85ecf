// A fact store over a test working memory, with reads that hand back plain strings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/machine/fact_store.h"
#include "engine/model/fact_kinds.h"
#include "tests/facts/fixture.h"

namespace talmo::testing {

using Given = std::initializer_list<std::optional<std::string_view>>;
inline constexpr std::nullopt_t out = std::nullopt;  // an argument the read produces

class StoreFixture : public TermFixture {
public:
    FactStore& facts() { return facts_; }

    // A fact whose arguments are all texts.
    void add(FactKind kind, std::initializer_list<std::string_view> args, bool at_front = false) {
        std::vector<Value> values;
        for (std::string_view arg : args) values.push_back(text(arg));
        at_front ? facts_.add_first(kind, values) : facts_.add_last(kind, values);
    }
    void add_first(FactKind kind, std::initializer_list<std::string_view> args) { add(kind, args, true); }

    // A read of a kind whose given arguments are texts.
    FactStore::CursorId open(FactKind kind, Given given) {
        std::array<Value, max_fact_arity> values{};
        std::uint32_t mask = 0;
        int i = 0;
        for (const auto& arg : given) {
            if (arg) {
                values[i] = text(*arg);
                mask |= 1u << i;
            }
            ++i;
        }
        FactStore::CursorId cursor = facts_.open(kind, mask, std::span<const Value>(values.data(), i));
        if (cursor_kinds_.size() <= cursor) cursor_kinds_.resize(cursor + 1);
        cursor_kinds_[cursor] = kind;
        return cursor;
    }

    // The next answer, its arguments joined by ':' (texts as they are, other values printed),
    // or nullopt when the read is over.
    std::optional<std::string> next(FactStore::CursorId cursor, bool remove = false) {
        std::array<Value, max_fact_arity> args{};
        if (!facts_.next(cursor, args, remove)) return std::nullopt;
        const FactKindInfo& info = fact_kind_info(cursor_kinds_[cursor]);
        std::string answer;
        for (int i = 0; i < info.arity; ++i) {
            if (i != 0) answer += ':';
            answer +=
                info.args[i] == t_text ? std::string(heap().text_view(args[i])) : show(info.args[i], args[i]);
        }
        return answer;
    }

    // Every answer of a read from start to end.
    std::vector<std::string> all(FactKind kind, Given given) {
        FactStore::CursorId cursor = open(kind, given);
        std::vector<std::string> answers;
        while (auto answer = next(cursor)) answers.push_back(*answer);
        facts_.close(cursor);
        return answers;
    }

    // Removes the first fact equal to the given one and does not go on.
    bool remove(FactKind kind, std::initializer_list<std::string_view> args) {
        std::array<Value, max_fact_arity> values{};
        int i = 0;
        for (std::string_view arg : args) values[i++] = text(arg);
        FactStore::CursorId cursor =
            facts_.open(kind, (1u << i) - 1, std::span<const Value>(values.data(), i));
        std::array<Value, max_fact_arity> produced{};
        bool removed = facts_.next(cursor, produced, true);
        facts_.close(cursor);
        return removed;
    }

private:
    FactStore facts_{heap()};
    std::vector<FactKind> cursor_kinds_;
};

}  // namespace talmo::testing
