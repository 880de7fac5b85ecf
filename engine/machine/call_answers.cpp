// The memory of calls, its answers: the produced arguments of a remembered call's exits, written
// down as parts of the given arguments, constants, stored forms or numbered lists; the replay of a
// call given again; and equal answers, an exit whose answer repeats, word for word, one the same
// call gave before. To the interpreter it promises that a call given again gives the answers the
// call gave, in their order and equal to them, and that an equal answer is passed over only where
// nothing done since the earlier one could make going on from it end otherwise.
#include "engine/machine/machine.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/machine/call_memory.h"
#include "engine/machine/error.h"
#include "engine/machine/rebuilt_terms.h"
#include "engine/machine/terms.h"

namespace talmo {

namespace {

// Where the hash of a stored form of an answer begins: with its type and its length.
std::uint64_t form_hash(TypeId type, std::uint32_t words) {
    return with_part(with_part(0xcbf29ce484222325u, type), words);
}

}  // namespace

// The path word of a part of the given arguments that is the produced value of this type, or 0.
[[gnu::always_inline]] inline std::uint32_t Machine::answer_path(std::uint32_t given_mask,
                                                                 const TypeId* types, const Value* args,
                                                                 TypeId type, Value value) const {
    for (std::uint32_t given = given_mask; given != 0; given &= given - 1) {
        const auto j = static_cast<std::uint32_t>(std::countr_zero(given));
        if (types[j] == type && args[j] == value) return path_word(j, 0, take_tail);
    }
    return answer_path_in_lists(given_mask, types, args, type, value);
}

// As answer_path, for a value that is no given argument itself.
[[gnu::always_inline]] inline std::uint32_t Machine::answer_path_in_lists(std::uint32_t given_mask,
                                                                          const TypeId* types,
                                                                          const Value* args, TypeId type,
                                                                          Value value) const {
    for (std::uint32_t given = given_mask; given != 0; given &= given - 1) {
        const auto j = static_cast<std::uint32_t>(std::countr_zero(given));
        const TypeInfo& list = type_info(types[j]);
        if (!list.is_list) continue;
        const TypeInfo& element = type_info(list.element);
        // What of the list can be of the type: its elements, their arguments, its tails.
        const bool elements = list.element == type;
        const bool element_arguments = (argument_types_[list.element] >> type & 1u) != 0;
        const bool tails = types[j] == type;
        if (!elements && !element_arguments && !tails) continue;
        Value cell = args[j];
        for (std::uint32_t cells = 0; cells < max_path_cells; ++cells) {
            const Value* words = heap_.words(cell);
            if (words[0] != alt_cons) break;
            if (elements && words[1] == value) return path_word(j, cells, take_element);
            if (element_arguments) {
                const Value* parts = heap_.words(words[1]);
                const Alternative& alternative = element.alternatives[parts[0] - 1];
                for (std::uint32_t q = 0; q < alternative.arity; ++q) {
                    if (alternative.args[q] == type && parts[1 + q] == value)
                        return path_word(j, cells, take_element_argument, q);
                }
            }
            cell = words[2];
            if (tails && cell == value) return path_word(j, cells + 1, take_tail);
        }
    }
    return 0;
}

// Writes down the answer of a remembered call that exited when the choice points stood at
// `height`: the produced arguments of its frame. Those to be stored by content are held as
// handles, to be stored when the memory under them is about to be given back
// (store_answers_above).
[[gnu::always_inline]] inline void Machine::record_answer(std::uint32_t point, std::uint32_t callee,
                                                          std::uint32_t height) {
    ChoicePoint& cp = cps_[point];
    if (cp.pc == 0) return;
    // A call that gave answers is remembered only if no fact changed from its start until its
    // last way failed (may_remember): once one has, its answers are not written down at all.
    const std::uint32_t relation_id = frames_[callee + 3];
    if (!answer_room(relation_id) || facts_.last_change_any() >= cp.pc) {
        cp.pc = 0;
        return;
    }
    const TypeId* types = remembered_relations_[relation_id].types.data();
    const Value* results = &frames_[callee + frame_header];
    answers_.push_back({cp.answers, static_cast<std::uint32_t>(answer_words_.size())});
    const std::size_t before = answer_words_.size();
    bool held = false;
    const CallInfo& info = call_info_[relation_id];
    for (std::uint32_t produced = info.produced_mask; produced != 0; produced &= produced - 1) {
        const auto i = static_cast<std::uint32_t>(std::countr_zero(produced));
        const TypeId type = types[i];
        if ((info.scalar_mask >> i & 1u) != 0) {
            answer_words_.push_back(results[i]);
        } else if (is_constant_handle(results[i])) {
            answer_words_.push_back(constant_answer);
            answer_words_.push_back(results[i]);
        } else if (std::uint32_t path = results[i] < cp.memory_top
                                            ? answer_path(info.given_mask, types, results, type, results[i])
                                            : 0;
                   path != 0) {
            // Every part of the given arguments was there before the call, below the top at its
            // start: what lies above was built by the call, and is no path.
            answer_words_.push_back(path);
        } else {
            held_answers_.push_back({static_cast<std::uint32_t>(answer_words_.size()), type, point, height});
            answer_words_.push_back(stored_answer);
            answer_words_.push_back(results[i]);
            held = true;
        }
    }
    count_answer_words(relation_id, answer_words_.size() - before);
    cp.answers = static_cast<std::uint32_t>(answers_.size());
    // Every choice point below the height was there at the exit: coming back to any of them gives
    // back memory that the answer's terms may lie in. The top one was marked at the exit; a memo
    // point stores them anyway.
    if (held) {
        held_top_ = std::max(held_top_, height);
        held_height_ = std::max(held_height_, height);
    }
}

[[gnu::always_inline]] inline void Machine::count_answer_words(std::uint32_t relation, std::size_t words) {
    std::uint32_t& count = relation_answer_words_[relation];
    if (count == 0 && words != 0) relations_with_answers_.push_back(relation);
    count += static_cast<std::uint32_t>(words);
    written_answer_words_ += words;
}

// Stores by content the held answers of exits that came while the choice point at `at` was there,
// as coming back to it gives back the memory above its top.
void Machine::store_answers_above(std::uint32_t at) {
    if (exits_height() > at) record_exits_above(at);
    if (held_top_ > at) store_held_above(at);
    held_height_ = std::max(held_top_, exits_height());
}

// The answers of the held exits that came while the choice point at `at` was there, in their
// order. The exits lie in the order of their heights: while one is held, the choice points do not
// go below its height without writing its answer or cutting its call away.
[[gnu::always_inline]] inline void Machine::record_exits_above(std::uint32_t at) {
    const std::uint32_t* words = exits_.data();
    std::size_t first = exits_.size();
    while (first != 0 && words[first - 1] > at) first -= exit_words;
    for (std::size_t i = first; i < exits_.size(); i += exit_words)
        record_answer(words[i], words[i + 1], words[i + 2]);
    exits_.resize(first);
}

// Stores by content the held answers of exits that came while the choice point at `at` was there.
[[gnu::always_inline]] inline void Machine::store_held_above(std::uint32_t at) {
    storing_held_ = true;
    // 0 is no batch: the lists numbered at other times hold only while their memory is kept.
    if (++held_batch_ == 0) held_batch_ = 1;
    std::size_t kept = 0;
    std::uint32_t height = 0;
    for (std::size_t i = 0; i < held_answers_.size(); ++i) {
        const HeldAnswer held = held_answers_[i];
        if (held.height <= at) {
            held_answers_[kept++] = held;
            height = std::max(height, held.height);
            continue;
        }
        // Its memo point is still there: coming back to it stores its answers, a cut drops them.
        ChoicePoint& memo_point = cps_[held.memo];
        // A call that can no longer be remembered never gives its answers again.
        if (memo_point.pc == 0) continue;
        const std::uint32_t relation_id = frames_[memo_point.frame + 3];
        if (!answer_room(relation_id)) {
            memo_point.pc = 0;
            continue;
        }
        const Value value = answer_words_[held.at + 1];
        if (numbered_as_answer(held.type, value)) {
            std::uint32_t end = 0;
            std::uint64_t words = 0;
            std::size_t written = 0;
            const std::size_t numbers_before = list_numbers_.words();
            answer_words_[held.at] = numbered_answer;
            answer_words_[held.at + 1] = list_number(held.type, value, end, words, written);
            count_answer_words(relation_id, written);
            numbered_answer_words_ += list_numbers_.words() - numbers_before;
            ++stored_answers_;
            continue;
        }
        const std::size_t before = answer_words_.size();
        StoredTerm::append_form(heap_, held.type, value, answer_words_);
        count_answer_words(relation_id, answer_words_.size() - before);
        answer_words_[held.at + 1] = share_stored_form(held.type, before);
        ++stored_answers_;
    }
    held_answers_.resize(kept);
    held_top_ = height;
    storing_held_ = false;
}

std::uint32_t Machine::share_stored_form(TypeId type, std::size_t begin) {
    const auto first = answer_words_.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto words = static_cast<std::uint32_t>(answer_words_.size() - begin);
    std::uint64_t hash = form_hash(type, words);
    for (auto w = first; w != answer_words_.end(); ++w) hash = with_part(hash, *w);
    if ((stored_form_count_ + 1) * 2 > stored_forms_.size()) grow_stored_forms();
    const std::size_t mask = stored_forms_.size() - 1;
    std::size_t slot = (hash * 0x9E3779B97F4A7C15u) >> 40 & mask;
    for (; stored_forms_[slot].words != 0; slot = (slot + 1) & mask) {
        const StoredForm& kept = stored_forms_[slot];
        if (kept.hash == hash && kept.words == words &&
            std::equal(first, answer_words_.end(), answer_words_.begin() + kept.at)) {
            answer_words_.resize(begin);
            return kept.at;
        }
    }
    stored_forms_[slot] = {hash, static_cast<std::uint32_t>(begin), words};
    ++stored_form_count_;
    return static_cast<std::uint32_t>(begin);
}

// The first slot of a listed answer in a table of a power of two in size, from the half of its
// hash that the entry keeps.
namespace {

std::size_t exit_slot(std::uint32_t hash) {
    return static_cast<std::size_t>((std::uint64_t{hash} * 0x9E3779B97F4A7C15u) >> 32);
}

}  // namespace

// Where the stored form of a term, written out in `form`, is kept among the answers of the query;
// no_stored_form where no answer has had it.
std::uint32_t Machine::find_stored_form(TypeId type, const CheckedVector<std::uint32_t>& form) const {
    if (stored_forms_.empty()) return no_stored_form;
    const auto words = static_cast<std::uint32_t>(form.size());
    std::uint64_t hash = form_hash(type, words);
    for (const std::uint32_t w : form) hash = with_part(hash, w);
    const std::size_t mask = stored_forms_.size() - 1;
    for (std::size_t slot = (hash * 0x9E3779B97F4A7C15u) >> 40 & mask; stored_forms_[slot].words != 0;
         slot = (slot + 1) & mask) {
        const StoredForm& kept = stored_forms_[slot];
        if (kept.hash == hash && kept.words == words &&
            std::equal(form.begin(), form.end(), answer_words_.begin() + kept.at))
            return kept.at;
    }
    return no_stored_form;
}

// Whether the call of the frame `callee`, whose memo point is at `point`, exits with an answer
// equal, word for word, to one it has given before, with nothing lasting since it began. Its
// earlier answers are all written down and stored by now: coming back into the call for this one
// went back below their exits.
bool Machine::exit_repeats_answer(std::uint32_t point, std::uint32_t callee) {
    const ChoicePoint& cp = cps_[point];
    MemoStart& start = memo_starts_[point];
    if (cp.pc == 0 || cp.answers == 0 || lasting_since(cp.pc, start.collected)) return false;
    const std::uint32_t relation_id = frames_[callee + 3];
    for (std::uint32_t answer = cp.answers; answer > start.listed; answer = answers_[answer - 1].previous) {
        if ((exit_answer_count_ + 1) * 2 > exit_answers_.size() && !make_exit_answer_room()) return false;
        list_exit_answer(point, cp.pc, relation_id, answer - 1);
    }
    start.listed = cp.answers;
    // The words that record_answer and store_held_above would write for this one.
    const TypeId* types = remembered_relations_[relation_id].types.data();
    const Value* results = &frames_[callee + frame_header];
    const CallInfo& info = call_info_[relation_id];
    exit_words_.clear();
    for (std::uint32_t produced = info.produced_mask; produced != 0; produced &= produced - 1) {
        const auto i = static_cast<std::uint32_t>(std::countr_zero(produced));
        const TypeId type = types[i];
        const Value value = results[i];
        if ((info.scalar_mask >> i & 1u) != 0) {
            exit_words_.push_back(value);
        } else if (is_constant_handle(value)) {
            exit_words_.push_back(constant_answer);
            exit_words_.push_back(value);
        } else if (std::uint32_t path =
                       value < cp.memory_top ? answer_path(info.given_mask, types, results, type, value) : 0;
                   path != 0) {
            exit_words_.push_back(path);
        } else if (numbered_as_answer(type, value)) {
            // Numbered now, a list is known by its handle when the caller's answer puts an element
            // before it at its own exit, before either is stored. Once the numbers take 8 MB, a
            // list no answer has had is taken for new.
            std::uint32_t number = no_stored_form;
            if (list_numbers_.bytes() <= max_exit_list_number_bytes) {
                std::uint32_t end = 0;
                std::uint64_t words = 0;
                std::size_t written = 0;
                number = list_number(type, value, end, words, written);
            } else {
                number = known_list_number(type, value);
                if (number == no_stored_form) return false;
            }
            exit_words_.push_back(numbered_answer);
            exit_words_.push_back(number);
        } else {
            exit_form_.clear();
            StoredTerm::append_form(heap_, type, value, exit_form_);
            const std::uint32_t at = find_stored_form(type, exit_form_);
            // A form that no answer has had is no repeat.
            if (at == no_stored_form) return false;
            exit_words_.push_back(stored_answer);
            exit_words_.push_back(at);
        }
    }
    std::uint64_t hash = with_part(relation_hash(relation_id), cp.pc);
    for (const std::uint32_t w : exit_words_) hash = with_part(hash, w);
    const auto short_hash = static_cast<std::uint32_t>(hash >> 32);
    if (exit_answers_.empty()) return false;
    const std::size_t mask = exit_answers_.size() - 1;
    for (std::size_t slot = exit_slot(short_hash) & mask; exit_answers_[slot].answer != 0;
         slot = (slot + 1) & mask) {
        ++exit_slots_read_;
        const ExitAnswer& listed = exit_answers_[slot];
        if (listed.hash != short_hash || listed.stamp != cp.pc) continue;
        const std::uint32_t* words = answer_words_.data() + answers_[listed.answer - 1].words;
        if (std::equal(exit_words_.begin(), exit_words_.end(), words)) return true;
    }
    return false;
}

// The number that list_number gives the list, where each of its cells is numbered already;
// no_stored_form where one is not. Nothing is numbered or kept.
std::uint32_t Machine::known_list_number(TypeId type, Value list) {
    number_walk_.clear();
    std::uint32_t number = 0;
    for (Value cell = list; heap_.alternative(cell) == alt_cons; cell = heap_.argument(cell, 1)) {
        const NumberedList& kept = numbered_list_slot(cell, type);
        if (kept.generation == key_generation_ && kept.handle == cell && kept.type == type &&
            numbered_list_holds(kept)) {
            number = kept.number;
            break;
        }
        // A long list is not walked at each exit: it is taken for new.
        if (number_walk_.size() == max_exit_walk) return no_stored_form;
        number_walk_.push_back(cell);
    }
    const TypeId element = type_info(type).element;
    for (auto it = number_walk_.rbegin(); it != number_walk_.rend(); ++it) {
        number = list_numbers_.known_cell_number(heap_, element, heap_.argument(*it, 0), number);
        if (number == ListNumbers::unknown) return no_stored_form;
    }
    return number;
}

// Lists an answer written down for the call of the memo point, which has the stamp, by its words,
// unless an equal answer of the call is listed already: a call that finds one answer in many ways
// writes it down each time, and a slot for each would make one long run in the table that every
// later listing walks.
void Machine::list_exit_answer(std::uint32_t point, std::uint32_t stamp, std::uint32_t relation_id,
                               std::uint32_t answer) {
    const CallInfo& info = call_info_[relation_id];
    const std::uint32_t* const first = answer_words_.data() + answers_[answer].words;
    const std::uint32_t* words = first;
    std::uint64_t hash = with_part(relation_hash(relation_id), stamp);
    for (std::uint32_t produced = info.produced_mask; produced != 0; produced &= produced - 1) {
        const auto i = static_cast<std::uint32_t>(std::countr_zero(produced));
        const std::uint32_t form = *words++;
        hash = with_part(hash, form);
        if ((info.scalar_mask >> i & 1u) == 0 &&
            (form == stored_answer || form == constant_answer || form == numbered_answer))
            hash = with_part(hash, *words++);
    }
    const auto short_hash = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = exit_answers_.size() - 1;
    std::size_t slot = exit_slot(short_hash) & mask;
    for (; exit_answers_[slot].answer != 0; slot = (slot + 1) & mask) {
        ++exit_slots_read_;
        const ExitAnswer& listed = exit_answers_[slot];
        if (listed.hash == short_hash && listed.stamp == stamp &&
            std::equal(first, words, answer_words_.data() + answers_[listed.answer - 1].words))
            return;
    }
    exit_answers_[slot] = {short_hash, stamp, point, answer + 1};
    ++exit_answer_count_;
}

// Room for one more listed answer: the answers of calls that have ended are dropped, and the
// table doubles if that leaves it over a quarter full. False when it cannot grow; the table is
// then not looked through again for as many exits as it has slots, so that a full table costs
// each exit of a long line no more than a few steps, not a walk over all of it.
bool Machine::make_exit_answer_room() {
    if (exit_room_wait_ != 0) {
        --exit_room_wait_;
        return false;
    }
    std::vector<ExitAnswer> kept;
    kept.reserve(exit_answer_count_);
    exit_slots_read_ += exit_answers_.size();
    for (const ExitAnswer& listed : exit_answers_) {
        if (listed.answer == 0) continue;
        const ChoicePoint& cp = cps_[listed.point];
        if (listed.point < cp_top_ && cp.kind == memo && cp.pc == listed.stamp) kept.push_back(listed);
    }
    std::size_t size = std::max(min_exit_answers, exit_answers_.size());
    if ((kept.size() + 1) * 4 > size) size *= 2;
    if (size > max_exit_answers) {
        exit_room_wait_ = exit_answers_.size();
        return false;
    }
    // Within the room the table was given, it grows in place.
    exit_answers_.assign(size, ExitAnswer{});
    const std::size_t mask = size - 1;
    for (const ExitAnswer& listed : kept) {
        std::size_t slot = exit_slot(listed.hash) & mask;
        for (; exit_answers_[slot].answer != 0; slot = (slot + 1) & mask) ++exit_slots_read_;
        exit_answers_[slot] = listed;
    }
    exit_answer_count_ = kept.size();
    return true;
}

// Fails the exit of the call of `callee` in place of going on from an answer equal to an earlier
// one, which is written down all the same.
void Machine::pass_over_exit(std::uint32_t point, std::uint32_t callee) {
    hold_exit(point, callee);
    ++passed_answers_;
    if (!enclosing_answered_since(callee, memo_starts_[point].answers)) return;
    // The calls running below lack the repeats; the call itself, and those running above it,
    // whose answers the way on was not part of, lack nothing.
    const std::uint32_t before = passes_;
    ++passes_;
    last_pass_answers_ = static_cast<std::uint32_t>(answers_.size());
    for (std::uint32_t q = point; q < cp_top_; ++q) {
        if (cps_[q].kind == memo && point_counts_[q] == before) point_counts_[q] = passes_;
    }
}

[[gnu::always_inline]] inline bool Machine::numbered_list_holds(const NumberedList& kept) const {
    if (!storing_held_) return memory_kept(kept.epoch, kept.end);
    if (kept.batch == held_batch_) return true;
    // As memory_kept, with the lowest the top had been before it went back.
    if (kept.epoch == key_epoch_) return kept.end <= held_low_;
    auto step = std::lower_bound(
        epoch_lows_.begin(), epoch_lows_.end(), kept.epoch, [](const EpochLow& e, std::uint32_t from) {
            return e.epoch < from;
        });
    return step != epoch_lows_.end() && kept.end <= std::min(held_low_, step->low);
}

// Whether a produced list is kept among the answers as its number: any list of one element or
// more, as its content alone decides, so that equal answers are kept alike. A short list is
// numbered too: the modifiers of a run of adjectives are lists of a few attributes each, each
// call's the next one's with one attribute in front: written out whole, they would take room
// that grows with the square of the run, some 30 copies of 難 filling their relation's share of
// writing, though nearly all of them are equal to lists kept already.
bool Machine::numbered_as_answer(TypeId type, Value list) const {
    return type_info(type).is_list && heap_.alternative(list) == alt_cons;
}

std::uint32_t Machine::list_number(TypeId type, Value list, std::uint32_t& end, std::uint64_t& words,
                                   std::size_t& written) {
    // The cells up to the first whose list is numbered already, or to the end.
    number_walk_.clear();
    std::uint32_t number = 0;
    std::uint32_t list_end = 0;
    std::uint32_t cells = 0;
    std::uint32_t form_words = 2;  // the counts of words and elements
    for (Value cell = list;; cell = heap_.argument(cell, 1)) {
        NumberedList& kept = numbered_list_slot(cell, type);
        if (kept.generation == key_generation_ && kept.handle == cell && kept.type == type &&
            numbered_list_holds(kept)) {
            // It still stands, so the top has not gone below its end in the current epoch either.
            if (!storing_held_) kept.epoch = key_epoch_;
            number = kept.number;
            list_end = kept.end;
            cells = kept.cells;
            form_words = kept.words;
            break;
        }
        if (heap_.alternative(cell) != alt_cons) {
            if (!is_constant_handle(cell)) list_end = cell + 4;
            written += 2;
            break;
        }
        number_walk_.push_back(cell);
    }
    if (!number_walk_.empty()) {
        const TypeId element = type_info(type).element;
        count_walk(number_walk_.size() * numbered_cell_steps);
        numbered_cells_.clear();
        for (auto it = number_walk_.rbegin(); it != number_walk_.rend(); ++it) {
            if (!is_constant_handle(*it)) list_end = std::max(list_end, *it + 12);
            std::uint64_t element_words = 0;
            number = list_numbers_.cell_number(
                heap_, element, heap_.argument(*it, 0), number, list_end, element_words);
            form_words += static_cast<std::uint32_t>(element_words);
            written += element_words;
            numbered_cells_.push_back({*it, number, list_end, form_words});
        }
        // The numbers hold from now on, as a key part's form does; while held answers are
        // stored, until they are.
        if (!storing_held_ && heap_.memory().low() < list_end) begin_key_epoch();
        cells += static_cast<std::uint32_t>(numbered_cells_.size());
        std::uint32_t tail_cells = cells - static_cast<std::uint32_t>(numbered_cells_.size());
        for (const NumberedCell& numbered : numbered_cells_) {
            ++tail_cells;
            numbered_list_slot(numbered.cell, type) = {numbered.cell,
                                                       type,
                                                       key_generation_,
                                                       key_epoch_,
                                                       numbered.end,
                                                       numbered.number,
                                                       tail_cells,
                                                       numbered.words,
                                                       storing_held_ ? held_batch_ : 0};
        }
    }
    end = std::max(end, list_end);
    words += form_words;
    return number;
}

Value Machine::rebuild_numbered(TypeId type, std::uint32_t number) {
    BuiltForm& built = built_forms_[(number * 0x9E3779B1u ^ type) >> (32 - built_form_bits)];
    std::span<const std::uint32_t> form(built.words);
    std::uint32_t cells = built.cells;
    if (built.generation != key_generation_ || built.number != number || built.type != type) {
        numbered_form_.clear();
        cells = list_numbers_.append_form(type, number, numbered_form_);
        form = numbered_form_;
        if (numbered_form_.size() <= most_built_form_words) {
            const std::size_t room = built.words.capacity();
            built.words.assign(numbered_form_.begin(), numbered_form_.end());
            if (built.words.capacity() != room) {
                built_form_words_ += built.words.capacity() - room;
                if (room == kept_room.built_form_words)
                    grown_built_forms_.push_back(&built - built_forms_.get());
            }
            built.number = number;
            built.type = type;
            built.generation = key_generation_;
            built.cells = cells;
            form = built.words;
        }
    }
    count_walk(form.size() * rebuilt_word_steps);
    std::size_t at = 0;
    const Value list = StoredTerm::rebuild(heap_.memory(), type, form, at);
    // Built on top of working memory, it ends at the top.
    const std::uint32_t end = heap_.memory().top();
    if (heap_.memory().low() < end) begin_key_epoch();
    numbered_list_slot(list, type) = {list,
                                      type,
                                      key_generation_,
                                      key_epoch_,
                                      end,
                                      number,
                                      cells,
                                      static_cast<std::uint32_t>(form.size()),
                                      0};
    return list;
}

void Machine::grow_stored_forms() {
    decltype(stored_forms_) kept(
        std::max(min_stored_forms, stored_forms_.size() * 2), StoredForm{}, stored_forms_.check());
    kept.swap(stored_forms_);
    const std::size_t mask = stored_forms_.size() - 1;
    for (const StoredForm& form : kept) {
        if (form.words == 0) continue;
        std::size_t slot = (form.hash * 0x9E3779B97F4A7C15u) >> 40 & mask;
        while (stored_forms_[slot].words != 0) slot = (slot + 1) & mask;
        stored_forms_[slot] = form;
    }
}

// Before a cut to `height`: drops the held answers of the calls whose memo points it takes. The
// others came with no more choice points than the cut leaves, so the points they are stored at are
// still there. A mark taken after an exit is no lower than its height, as the stack has not gone
// below that since without storing the answer; one taken before, yet above the memo point, was
// taken inside the call, and its frame runs again only once coming back into the call has stored
// the answers.
void Machine::cut_answers(std::uint32_t height) {
    // Only an exit above the height can be of a call whose memo point the cut takes.
    if (exits_height() > height) {
        std::uint32_t* words = exits_.data();
        std::size_t kept = exits_.size();
        while (kept != 0 && words[kept - 1] > height) kept -= exit_words;
        for (std::size_t i = kept; i < exits_.size(); i += exit_words) {
            if (words[i] >= height) continue;
            std::copy(words + i, words + i + exit_words, words + kept);
            kept += exit_words;
        }
        exits_.resize(kept);
    }
    if (held_top_ > height) {
        std::size_t kept = 0;
        std::uint32_t top = 0;
        for (std::size_t i = 0; i < held_answers_.size(); ++i) {
            const HeldAnswer held = held_answers_[i];
            if (held.memo >= height) continue;
            top = std::max(top, held.height);
            held_answers_[kept++] = held;
        }
        held_answers_.resize(kept);
        held_top_ = top;
    }
    held_height_ = std::max(held_top_, exits_height());
}

// The next answer of a call given again, at its replay point: false once it has none left.
// Answers and answers passed over count as calls, towards the bound on work, as a call found
// known does: the ways on from them are the caller's work.
bool Machine::replay_next(ChoicePoint& cp) {
    std::uint32_t at = cp.pc;
    if (cp.answers != 0) {
        // Whether a shortened record lacks repeats that would have come after the answer given
        // last, and so after the ways on from it.
        const bool lacking = (answer_marks_[at - 1] & repeats_may_follow) != 0;
        if (lasting_since(cp.answers, cp.prev_resource)) {
            // What the missing repeats would have done now is unknown.
            if (lacking) throw EveryAnswerNeeded{};
            cp.answers = 0;
        } else {
            const std::uint32_t first = at;
            while (at < cp.aux && (answer_marks_[at] & repeats_earlier) != 0) ++at;
            passed_answers_ += at - first;
            calls_ += at - first;
            // The answers left out, passed over now or missing from a shortened record, would
            // each have given again what the ways on from an equal one gave: a remembered call
            // running below that has written down answers since lacks their repeats.
            if ((at != first || lacking) &&
                enclosing_answered_since(cp.frame, point_counts_[&cp - cps_.get()])) {
                ++passes_;
                last_pass_answers_ = static_cast<std::uint32_t>(answers_.size());
            }
        }
    }
    if (at >= cp.aux) {
        --cp_top_;
        return false;
    }
    ++calls_;
    // The point goes once the last has been given; one whose repeats are passed over stays while
    // an answer is left, which may be given yet, and a shortened one while repeats may follow.
    if (at + 1 < cp.aux || (cp.answers != 0 && (answer_marks_[at] & repeats_may_follow) != 0)) {
        cp.pc = at + 1;
    } else {
        --cp_top_;
    }
    give_answer(at);
    return true;
}

// Whether a call that runs below the call of `frame` (its caller's, or one further out), whose
// answers are written down, has written down one since the number of answers was `answers`. The
// nearest whose answers are still written down tells: one further out exits only after it, and
// so has written down none where it has not.
bool Machine::enclosing_answered_since(std::uint32_t frame, std::uint32_t answers) const {
    for (std::uint32_t f = frames_[frame];; f = frames_[f]) {
        const std::uint32_t ret = frames_[f + 1];
        if (ret == 0) return false;
        if ((ret & remembered_frame) == 0) continue;
        const std::uint32_t barrier = frames_[f + 2];
        if (barrier == 0) continue;
        const ChoicePoint& memo_point = cps_[barrier - 1];
        if (memo_point.kind != memo || memo_point.frame != f || memo_point.pc == 0) continue;
        return memo_point.answers > answers;
    }
}

// Walks the words of an answer of a call of the relation, the stored forms of its terms in place
// of where they lie: two answers of the same words are the same values.
template <class Word>
void Machine::answer_words_of(std::uint32_t relation_id, std::uint32_t answer, Word word) const {
    const TypeId* types = remembered_relations_[relation_id].types.data();
    const CallInfo& info = call_info_[relation_id];
    std::span<const std::uint32_t> words(answer_words_);
    std::size_t position = answers_[answer].words;
    for (std::uint32_t produced = info.produced_mask; produced != 0; produced &= produced - 1) {
        const auto i = static_cast<std::uint32_t>(std::countr_zero(produced));
        const std::uint32_t form = words[position++];
        word(form);
        if ((info.scalar_mask >> i & 1u) != 0) continue;
        if (form == stored_answer) {
            std::size_t begin = words[position++];
            std::size_t end = begin;
            StoredTerm::skip(types[i], words, end);
            for (std::size_t w = begin; w < end; ++w) word(words[w]);
        } else if (form == constant_answer || form == numbered_answer) {
            word(words[position++]);
        }
    }
}

std::uint64_t Machine::answer_hash(std::uint32_t relation_id, std::uint32_t answer) const {
    std::uint64_t hash = relation_hash(relation_id);
    answer_words_of(relation_id, answer, [&hash](std::uint32_t w) { hash = with_part(hash, w); });
    return hash;
}

bool Machine::same_answer(std::uint32_t relation_id, std::uint32_t a, std::uint32_t b) const {
    answer_scratch_.clear();
    answer_words_of(relation_id, a, [this](std::uint32_t w) { answer_scratch_.push_back(w); });
    std::size_t at = 0;
    bool same = true;
    answer_words_of(relation_id, b, [&](std::uint32_t w) {
        same = same && at < answer_scratch_.size() && answer_scratch_[at] == w;
        ++at;
    });
    return same && at == answer_scratch_.size();
}

// Marks the answers of a call just remembered that are equal to an earlier one of it, and, when
// answers were left out below it, those that repeats it lacks may follow.
void Machine::mark_repeated_answers(RememberedCall& call, bool shortened) {
    std::uint8_t* marks = answer_marks_.data() + call.answers;
    if (shortened) {
        // A repeat left out came after the answers the call had written down by then, which
        // were written down before the last answers were left out.
        std::uint32_t followed = 0;
        while (followed < call.answer_count &&
               remembered_answers_[call.answers + followed] < last_pass_answers_)
            ++followed;
        std::fill(marks, marks + followed, repeats_may_follow);
        call.shortened = followed != 0;
    }
    // A test's answers, which hold no words, are all equal.
    if (call.answer_count < 2) return;
    const std::uint32_t relation_id = failed_keys_.data()[call.key];
    std::size_t size = 16;
    while (size < 2 * std::size_t{call.answer_count}) size *= 2;
    answer_table_.assign(size, 0);
    for (std::uint32_t n = 0; n < call.answer_count; ++n) {
        const std::uint32_t answer = remembered_answers_[call.answers + n];
        for (std::size_t slot = answer_hash(relation_id, answer) & (size - 1);;
             slot = (slot + 1) & (size - 1)) {
            const std::uint32_t earlier = answer_table_[slot];
            if (earlier == 0) {
                answer_table_[slot] = n + 1;
                break;
            }
            if (same_answer(relation_id, remembered_answers_[call.answers + earlier - 1], answer)) {
                marks[n] |= repeats_earlier;
                if (repeats_found_[relation_id] == 0) {
                    repeats_found_[relation_id] = 1;
                    relations_with_repeats_.push_back(relation_id);
                }
                break;
            }
        }
    }
    // Kept for the next call of many answers, but not past the query's share of answers.
    if (answer_table_.capacity() > max_kept_answer_table) decltype(answer_table_)().swap(answer_table_);
}

}  // namespace talmo
