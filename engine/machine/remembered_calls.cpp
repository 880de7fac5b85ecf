// The memory of calls, its keys and lookups: a call of a remembered relation is found by the handles
// of its given arguments, or by their content as a key, among the calls remembered in this query.
// To the interpreter it promises that a call found known fails, or gives its answers, only while
// every fact it read is as it was when it was remembered, and that the additions it made are made
// again. The probe (known_call) is asked before a call's frame is made and settles the commonest
// case, a known failure, calling nothing. Here too a call is remembered once all its ways have
// been tried, and the memory is forgotten when a query begins.
#include "engine/machine/machine.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#include "engine/machine/call_memory.h"
#include "engine/machine/terms.h"
#include "engine/machine/trace.h"

namespace talmo {

namespace {

// Copies the words to `to` and gives their hash, in one pass.
std::uint64_t copy_and_hash(std::span<const std::uint32_t> words, std::uint32_t* to) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    // Two words a step: the same hash, with half the steps.
    std::size_t i = 0;
    for (; i + 2 <= words.size(); i += 2) {
        to[i] = words[i];
        to[i + 1] = words[i + 1];
        hash = (((hash ^ words[i]) * 0x100000001b3u) ^ words[i + 1]) * 0x100000001b3u;
    }
    if (i < words.size()) {
        to[i] = words[i];
        hash = (hash ^ words[i]) * 0x100000001b3u;
    }
    return hash;
}

// In pending_keys_, each key is preceded by its hash, in two words, then the end of the highest
// part of its given arguments in working memory, their number and their handles (the number is
// known_call_given + 1, and no handle follows, when there are more), and 1 + where the same key
// lies in failed_keys_, for a call remembered before that the lookup found out of date (0 for
// none).
constexpr std::size_t key_hash_words = 2;
constexpr std::size_t key_header_words = key_hash_words + 2 + 4 + 1;
constexpr std::size_t same_key_word = key_header_words - 1;

// A query that remembered fewer calls than the buckets over this empties their buckets alone:
// emptying one bucket by itself costs about as much as clearing this many of them at once.
constexpr std::size_t sparse_clear_ratio = 8;

}  // namespace

// Whether the facts the remembered call read are as they were when it was remembered.
[[gnu::always_inline]] inline bool Machine::still_holds(const RememberedCall& call) const {
    // When no fact at all has changed since, none of the kinds it read has.
    if (facts_.last_change_any() < call.stamp) return true;
    if (call.word_record != 0) return still_holds_by_word(call);
    return !facts_.changed_since(call.reads, call.stamp);
}

bool Machine::still_holds_by_word(const RememberedCall& call) const {
    return !facts_.changed_since(whole_reads(call), call.stamp) && words_unchanged(call, call.stamp);
}

// Whether no fact of the words the call read by word has changed from stamp on.
bool Machine::words_unchanged(const RememberedCall& call, std::uint32_t stamp) const {
    if (call.word_record == 0) return true;
    const WordReadRecord& record = word_read_records_[call.word_record - 1];
    const std::uint32_t* reads = remembered_word_reads_.data() + record.begin;
    for (std::uint32_t i = 0; i < record.count; ++i) {
        if (facts_.word_changed_since(reads[i], stamp)) return false;
    }
    return true;
}

// For the call being remembered, which read the kinds only by word since stamp `start`: keeps
// the words (their slots), or, when they are too many to be worth it, counts the kinds as read.
void Machine::keep_word_reads(RememberedCall& call, FactStore::KindSet kinds, std::uint32_t start) {
    std::span<const FactStore::WordRead> reads = facts_.word_reads();
    auto first =
        std::upper_bound(reads.begin(), reads.end(), start, [](std::uint32_t stamp, const auto& read) {
            return stamp < read.stamp;
        });
    if (reads.end() - first > static_cast<std::ptrdiff_t>(max_gathered_word_reads) ||
        remembered_word_reads_.size() > max_remembered_word_reads)
        return;
    const auto begin = static_cast<std::uint32_t>(remembered_word_reads_.size());
    for (auto it = first; it != reads.end(); ++it) {
        if ((kinds >> (it->kind_and_slot >> 16) & 1) != 0)
            remembered_word_reads_.push_back(it->kind_and_slot);
    }
    const auto from = remembered_word_reads_.begin() + begin;
    std::sort(from, remembered_word_reads_.end());
    remembered_word_reads_.erase(std::unique(from, remembered_word_reads_.end()),
                                 remembered_word_reads_.end());
    const std::size_t count = remembered_word_reads_.size() - begin;
    if (count > max_kept_word_reads) {
        remembered_word_reads_.resize(begin);
        return;
    }
    word_read_records_.push_back({kinds, begin, static_cast<std::uint32_t>(count)});
    call.word_record = static_cast<std::uint32_t>(word_read_records_.size());
}

// As give_remembered's reads, for a call that read some kinds by word.
void Machine::note_reads_by_word(const RememberedCall& call) {
    facts_.note_reads(whole_reads(call));
    const WordReadRecord& record = word_read_records_[call.word_record - 1];
    for (std::uint32_t i = 0; i < record.count; ++i)
        facts_.note_word_read_at(remembered_word_reads_[record.begin + i]);
}

// For a remembered call found out of date: counts the kinds whose changes put it so, and follows
// the word reads of one that has done so often in this query.
void Machine::count_out_of_date(const RememberedCall& call) {
    if constexpr (reference_build) return;
    any_out_of_date_ = true;
    for (FactStore::KindSet kinds = whole_reads(call); kinds != 0; kinds &= kinds - 1) {
        const auto kind = static_cast<FactKind>(std::countr_zero(kinds));
        if (facts_.last_change(kind) >= call.stamp && ++out_of_date_[kind] == out_of_date_to_follow) {
            facts_.follow_word_reads(kind);
            // The feature tests keep the letters of such a kind by other stamps from now on.
            letters_.forget();
        }
    }
}

[[gnu::always_inline]] inline std::uint32_t Machine::bucket_of(std::uint64_t hash) const {
    return static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15u) >> bucket_shift_);
}

void Machine::KeyWords::make_room(std::size_t n) {
    const std::size_t capacity = std::max({std::size_t{1024}, 2 * capacity_, size_ + n});
    (*check_)(capacity * sizeof(std::uint32_t));
    auto words = std::make_unique_for_overwrite<std::uint32_t[]>(capacity);
    if (size_ != 0) std::memcpy(words.get(), words_.get(), size_ * sizeof(std::uint32_t));
    words_ = std::move(words);
    capacity_ = capacity;
}

// Writes the key of the call whose frame is current on top of pending_keys_, or of failed_keys_
// for a call being remembered, after its header; gives its hash.
template <bool remembered>
[[gnu::always_inline]] inline std::uint64_t Machine::write_key(std::uint32_t relation_id) {
    KeyWords& keys = key_words<remembered>();
    const std::uint32_t given_mask = call_info_[relation_id].given_mask;
    const TypeId* types = remembered_relations_[relation_id].types.data();
    const Value* args = &frames_[fp_ + frame_header];
    const std::size_t start = keys.size();
    static_assert(key_header_words == key_hash_words + 2 + known_call_given + 1);
    keys.grow(key_header_words + 1)[key_header_words] = relation_id;
    // The handles of the first given arguments, and zeros for those that the call lacks, kept as
    // the parts are written and counted so: a popcount of the mask is a library call on the
    // plainest targets.
    Value handles[known_call_given] = {};
    std::uint32_t given_count = 0;
    std::uint64_t hash = relation_hash(relation_id);
    std::uint32_t end = 0;
    for (std::uint32_t mask = given_mask; mask != 0; mask &= mask - 1) {
        const auto i = static_cast<std::uint32_t>(std::countr_zero(mask));
        if (given_count < known_call_given) handles[given_count] = args[i];
        ++given_count;
        hash = with_part(hash, append_key_part<remembered>(types[i], args[i], end));
    }
    std::uint32_t* header = keys.data() + start;
    header[3] = std::min(given_count, known_call_given + 1);
    std::copy(handles, handles + known_call_given, header + 4);
    header[same_key_word] = 0;
    header[0] = static_cast<std::uint32_t>(hash);
    header[1] = static_cast<std::uint32_t>(hash >> 32);
    header[2] = end;
    return hash;
}

// As known_call, for a call of several given arguments: apart, so that the probe of a call of one
// needs few registers.
std::int32_t Machine::known_by_handles(std::uint32_t relation_id, std::uint32_t given_mask, std::uint32_t pc,
                                       Value* caller) {
    const std::uint32_t* operands = code_.data() + pc + 2;
    const Value* literals = program_.literals;
    Value given[known_call_given] = {};
    std::uint32_t given_count = 0;
    std::uint64_t handles_hash = handles_start(relation_id);
    for (std::uint32_t mask = given_mask; mask != 0; mask &= mask - 1) {
        if (given_count == known_call_given) return looked_up_by_key;
        const std::uint32_t op = operands[std::countr_zero(mask)];
        const Value handle = (op & literal_bit) ? literals[op & ~literal_bit] : caller[op];
        given[given_count++] = handle;
        handles_hash = with_part(handles_hash, handle);
    }
    KnownCall& known = known_calls_[(handles_hash * 0x9E3779B97F4A7C15u) >> (64 - known_call_bits)];
    if (known.relation != relation_id || !std::equal(given, given + known_call_given, known.given))
        return looked_up_by_key;
    return settle_found(known, relation_id, pc, caller);
}

// As give_remembered's reads, for a known failure: apart, so that the probe calls nothing.
std::int32_t Machine::note_reads_of_failure(FactStore::KindSet reads) {
    facts_.note_reads(reads);
    return known_failure;
}

// The rest of known_call, for the call found by its handles: whether it still holds.
std::int32_t Machine::settle_known_call(KnownCall& known, std::uint32_t relation_id, std::uint32_t pc,
                                        Value* caller) {
    // One filed before the calls were last forgotten names a remembered call of no use now.
    if (known.generation != key_generation_ || !memory_kept(known.epoch, known.end) ||
        remembered_buckets_[known.bucket] > known.filed)
        return looked_up_by_key;
    // As still_holds for the remembered call, from its copy.
    if (facts_.last_change_any() >= known.stamp) {
        if (facts_.changed_since(known.reads, known.stamp)) return looked_up_by_key;
        if (known.settles == settled_elsewhere && !words_unchanged(failed_[known.call], known.stamp))
            return looked_up_by_key;
        // None of the kinds it read has changed up to now: from now on only later changes count,
        // which saves asking for each kind again while no fact changes.
        known.stamp = facts_.last_change_any() + 1;
    }
    known.epoch = key_epoch_;
    return give_known_call(known, relation_id, pc, caller);
}

// For the call found by its handles that still holds: gives it, or what it gives.
std::int32_t Machine::give_known_call(const KnownCall& known, std::uint32_t relation_id, std::uint32_t pc,
                                      Value* caller) {
    // The trace shows the call.
    if (Trace::enabled || known.settles == settled_elsewhere)
        return give_known_elsewhere(known, relation_id, pc, caller);
    // As give_remembered, for a call that added no fact. Its reads are noted last, as nothing
    // before reads a fact.
    ++calls_;
    if (known.settles == 0) {
        ++skipped_calls_;
        if (!facts_.reads_noted(known.reads)) return note_reads_of_failure(known.reads);
        return known_failure;
    }
    ++replayed_calls_;
    // A test's answer writes nothing: the loop that writes answers, and the registers it saves,
    // are apart.
    const CallInfo& info = call_info_[relation_id];
    if (info.produced_mask != 0) return give_known_answer(known, relation_id, pc, caller);
    pc_ = pc + 2 + info.arity;
    if (!facts_.reads_noted(known.reads)) return note_reads_of_answer(known.reads);
    return known_answer;
}

// As give_known_call, for a call that produces arguments: as give_answer_in_place, up to the
// first answer stored by content, whose building is left to that, so that the answers most calls
// give are written without a call, and so without saving registers.
std::int32_t Machine::give_known_answer(const KnownCall& known, std::uint32_t relation_id, std::uint32_t pc,
                                        Value* caller) {
    const CallInfo& info = call_info_[relation_id];
    std::size_t position = known.answer_words;
    const std::uint32_t left =
        write_answers(relation_id,
                      pc,
                      caller,
                      info.produced_mask,
                      position,
                      [](std::uint32_t, std::uint32_t, std::size_t&) { return false; });
    if (left != 0)
        return give_rest_of_answer(
            known.reads, relation_id, pc, caller, left, static_cast<std::uint32_t>(position));
    pc_ = pc + 2 + info.arity;
    if (!facts_.reads_noted(known.reads)) return note_reads_of_answer(known.reads);
    return known_answer;
}

// The rest of give_known_call's answer, from the produced arguments left and the answer's word at
// `position`, and its reads.
std::int32_t Machine::give_rest_of_answer(FactStore::KindSet reads, std::uint32_t relation_id,
                                          std::uint32_t pc, Value* caller, std::uint32_t produced,
                                          std::uint32_t position) {
    give_answer_in_place(position, relation_id, pc, caller, produced);
    facts_.note_reads(reads);
    return known_answer;
}

// As note_reads_of_failure, for a call given its one answer.
std::int32_t Machine::note_reads_of_answer(FactStore::KindSet reads) {
    facts_.note_reads(reads);
    return known_answer;
}

// give_known_call for a call that added facts or read some kinds by word, and for the trace.
std::int32_t Machine::give_known_elsewhere(const KnownCall& known, std::uint32_t relation_id,
                                           std::uint32_t pc, Value* caller) {
    give_remembered(known.call);
    const RememberedCall& call = failed_[known.call];
    if (Trace::enabled || call.answer_count > 1 || call.shortened)
        return static_cast<std::int32_t>(known.call);
    ++calls_;
    if (call.answer_count == 0) return known_failure;
    give_answer_in_place(answers_[remembered_answers_[call.answers]].words,
                         relation_id,
                         pc,
                         caller,
                         call_info_[relation_id].produced_mask);
    return known_answer;
}

// For a call whose frame is current, not found by known_call: stores its given arguments as its
// key, on top of pending_keys_. When the same call is remembered in the same fact state, drops the
// key again, makes the additions the call would make and gives the remembered call; otherwise -1.
std::int32_t Machine::remembered_call(std::uint32_t relation_id) {
    const std::size_t start = pending_keys_.size();
    const std::uint64_t hash = write_key<false>(relation_id);
    std::uint32_t* header = pending_keys_.data() + start;
    const std::uint32_t end = header[2];
    std::span<const std::uint32_t> key(header + key_header_words,
                                       pending_keys_.size() - start - key_header_words);
    if (remembered_buckets_.empty()) return -1;
    std::uint32_t* link = &remembered_buckets_[bucket_of(hash)];
    for (std::uint32_t at = *link; at != 0; at = *link) {
        RememberedCall& failed = failed_[at - 1];
        if (failed.hash != hash || failed.key_words != key.size() ||
            !std::equal(key.begin(), key.end(), failed_keys_.data() + failed.key)) {
            link = &failed.earlier_in_bucket;
            continue;
        }
        if (!still_holds(failed)) {
            count_out_of_date(failed);
            // Facts only ever change later in a query, so it stays out of date: taken out of its
            // bucket, so that a call remembered again and again after each change of what it read
            // is not compared with all its earlier copies at every lookup.
            *link = failed.earlier_in_bucket;
            failed.out_of_date = true;
            header[same_key_word] = failed.key + 1;
            continue;
        }
        if (const std::uint32_t given_count = header[3]; given_count <= known_call_given) {
            // Found: the calls before it in its bucket have other keys, or are out of date for
            // good, as facts only ever change later. Only a call filed later can come first.
            // The arguments stand from now on (as a key part's form does).
            std::uint64_t handles_hash = handles_start(relation_id);
            for (std::uint32_t i = 0; i < given_count; ++i)
                handles_hash = with_part(handles_hash, header[4 + i]);
            if (heap_.memory().low() < end) begin_key_epoch();
            KnownCall& known = known_calls_[(handles_hash * 0x9E3779B97F4A7C15u) >> (64 - known_call_bits)];
            know_call(
                known, relation_id, at - 1, static_cast<std::uint32_t>(failed_.size()), end, header + 4);
        }
        pending_keys_.resize(start);
        return give_remembered(at - 1);
    }
    return -1;
}

// Gives the remembered call found for the current call, after making the additions it made.
[[gnu::always_inline]] inline std::int32_t Machine::give_remembered(std::uint32_t at) {
    const RememberedCall& failed = failed_[at];
    // Whoever asks depends on what the call would have read, and gets what it would have added.
    if (failed.word_record == 0) {
        facts_.note_reads(failed.reads);
    } else {
        note_reads_by_word(failed);
    }
    for (std::uint32_t a = 0; a < failed.addition_count; ++a) {
        const FailedAddition& added = failed_additions_[failed.additions + a];
        facts_.add_stored(
            added.kind,
            added.at_front,
            std::span<const std::uint32_t>(failed_addition_words_.data() + added.words, added.word_count));
    }
    if (failed.answer_count == 0) {
        ++skipped_calls_;
    } else {
        ++replayed_calls_;
    }
    return static_cast<std::int32_t>(at);
}

// Files the remembered call in its bucket, in front of the earlier ones; doubles the buckets when
// they are half full.
[[gnu::always_inline]] inline void Machine::file_remembered(std::uint32_t call) {
    if (2 * (static_cast<std::size_t>(call) + 1) > remembered_buckets_.size()) double_buckets(call);
    std::uint32_t& bucket = remembered_buckets_[bucket_of(failed_[call].hash)];
    failed_[call].earlier_in_bucket = bucket;
    bucket = call + 1;
}

// Makes twice the buckets and files the calls before `call` in them again.
void Machine::double_buckets(std::uint32_t call) {
    remembered_buckets_.assign(std::max<std::size_t>(1024, 2 * remembered_buckets_.size()), 0);
    bucket_shift_ = 64 - static_cast<std::uint32_t>(std::countr_zero(remembered_buckets_.size()));
    // The known calls hold the buckets of their remembered calls.
    for (std::size_t k = 0; k < std::size_t{1} << known_call_bits; ++k) {
        KnownCall& known = known_calls_[k];
        if (known.generation == key_generation_) known.bucket = bucket_of(failed_[known.call].hash);
    }
    // Those found out of date stay out (the others are taken out when found so).
    for (std::uint32_t earlier = 0; earlier < call; ++earlier) {
        if (failed_[earlier].out_of_date) continue;
        std::uint32_t& bucket = remembered_buckets_[bucket_of(failed_[earlier].hash)];
        failed_[earlier].earlier_in_bucket = bucket;
        bucket = earlier + 1;
    }
}

// Appends the stored form of one given argument to the key being written, from key_parts_ when it
// holds the same term unchanged; gives the hash of the stored form. Raises end to the end of the
// argument's highest part in working memory.
template <bool remembered>
[[gnu::always_inline]] inline std::uint64_t Machine::append_key_part(TypeId type, Value value,
                                                                     std::uint32_t& end) {
    KeyWords& keys = key_words<remembered>();
    const talmo::Kind kind = type_kinds_[type];
    if (kind == talmo::Kind::integer || kind == talmo::Kind::character) {
        *keys.grow(1) = value;
        return value;
    }
    if (kind == talmo::Kind::text) {
        const bool constant = is_constant_handle(value);
        if (constant) {
            const ConstantText& kept = constant_texts_[constant_text_slot(value)];
            if (kept.handle == value) {
                std::memcpy(
                    keys.grow_within(kept.word_count, constant_text_words), kept.form, sizeof kept.form);
                return kept.hash;
            }
        }
        // The length, then the bytes a word at a time, the last one padded with zeros, as
        // StoredTerm::append writes a text: read, copied and hashed in one pass up to the word
        // that holds its NUL, the length written last.
        const std::byte* text = heap_.address(value);
        const std::size_t at = keys.size();
        keys.grow(1);
        std::uint64_t hash = 0xcbf29ce484222325u;
        std::uint32_t length = 0;
        for (;;) {
            std::uint32_t word;
            std::memcpy(&word, text + length, 4);
            if (const std::uint32_t nuls = text::nul_bits(word); nuls != 0) {
                if (const std::uint32_t rest = text::bytes_before_nul(nuls); rest != 0) {
                    word &= (1u << (8 * rest)) - 1;
                    *keys.grow(1) = word;
                    hash = (hash ^ word) * 0x100000001b3u;
                    length += rest;
                }
                break;
            }
            *keys.grow(1) = word;
            hash = (hash ^ word) * 0x100000001b3u;
            length += 4;
        }
        keys.data()[at] = length;
        if (constant) {
            keep_constant_text(value, keys, at, with_part(hash, length));
        } else {
            end = std::max(end, value + length + 1);
        }
        return with_part(hash, length);
    }
    if (kind == talmo::Kind::compound) {
        KeyPart& part = key_parts_[((value >> 2) ^ (type * 0x9E3779B1u)) % key_part_slots];
        // Where memory under the term has been given back since, the handle may name another term.
        if (part.generation == key_generation_ && part.handle == value && part.type == type &&
            key_part_holds(part)) {
            // The term still stands, so the top has not gone below its end in the current epoch
            // either: from now on the current epoch alone tells whether it holds.
            part.epoch = key_epoch_;
            end = std::max(end, part.end);
            std::memcpy(keys.grow(part.word_count),
                        key_part_words_.data() + part.words,
                        part.word_count * sizeof(std::uint32_t));
            return part.hash;
        }
    }
    return append_new_key_part<remembered>(type, value, end);
}

// Keeps the stored form of the constant text just written to `keys` from `at` on, and its hash,
// where the form fits in an entry.
void Machine::keep_constant_text(Value text, const KeyWords& keys, std::size_t at, std::uint64_t hash) {
    const std::size_t count = keys.size() - at;
    if (count > constant_text_words) return;
    ConstantText& kept = constant_texts_[constant_text_slot(text)];
    kept = {text, static_cast<std::uint32_t>(count), hash, {}};
    std::copy_n(keys.data() + at, count, kept.form);
}

// As append_key_part, for a real number or a term not kept in key_parts_: stores its form, and
// keeps that of a term.
template <bool remembered>
std::uint64_t Machine::append_new_key_part(TypeId type, Value value, std::uint32_t& end) {
    KeyWords& keys = key_words<remembered>();
    // The form is written at the end of key_part_words_, where it is kept, and copied from there.
    const std::size_t from = key_part_words_.size();
    // A list is written as its number.
    std::uint32_t part_end = 0;
    if (type_info(type).is_list) {
        std::uint64_t words = 0;
        std::size_t written = 0;
        key_part_words_.push_back(list_number(type, value, part_end, words, written));
    } else {
        part_end = StoredTerm::append(heap_, type, value, key_part_words_);
    }
    end = std::max(end, part_end);
    const auto count = static_cast<std::uint32_t>(key_part_words_.size() - from);
    std::uint32_t* out = keys.grow(count);
    const std::uint64_t hash = copy_and_hash({key_part_words_.data() + from, count}, out);
    if (type_kinds_[type] != talmo::Kind::compound) {
        key_part_words_.resize(from);
        return hash;
    }
    KeyPart& part = key_parts_[((value >> 2) ^ (type * 0x9E3779B1u)) % key_part_slots];
    std::uint32_t words = static_cast<std::uint32_t>(from);
    if (from + count > max_key_part_words) {
        forget_key_parts();
        key_part_words_.assign(out, out + count);
        words = 0;
    }
    // The form holds from now on. Memory given back before it was stored matters only where the
    // top went below the term's end in the current epoch, which then ends.
    if (heap_.memory().low() < part_end) begin_key_epoch();
    part = {value, type, key_generation_, key_epoch_, part_end, words, count, hash};
    return hash;
}

// Ends the current epoch: from each earlier epoch on, the top has been no lower than the lowest
// step at or after it.
void Machine::begin_key_epoch() {
    const std::uint32_t low = heap_.memory().low();
    while (!epoch_lows_.empty() && epoch_lows_.back().low >= low) epoch_lows_.pop_back();
    epoch_lows_.push_back({key_epoch_, low});
    ++key_epoch_;
    heap_.memory().reset_low();
}

// From now on, memory below end holds what it holds now only where the top goes no lower than
// end, as for a key part stored now.
Machine::KeptMemory Machine::keep_memory(std::uint32_t end) {
    if (heap_.memory().low() < end) begin_key_epoch();
    return {serial_, key_generation_, key_epoch_, end};
}

bool Machine::still_kept(const KeptMemory& kept) const {
    return kept.machine == serial_ && kept.generation == key_generation_ && memory_kept(kept.epoch, kept.end);
}

void Machine::forget_key_parts() {
    ++key_generation_;
    key_part_words_.clear();
    epoch_lows_.clear();
    ++key_epoch_;
    heap_.memory().reset_low();
}

// Whether a call whose every way has failed, started at stamp cp.pc, may be remembered: it
// changed no fact, or (with the record of additions kept) it never exited and only added facts,
// of kinds that it did not read.
bool Machine::may_remember(const ChoicePoint& cp) const {
    if (cp.pc == 0) return false;
    if (facts_.last_change_any() < cp.pc) return true;
    if (cp.answers != 0) return false;
    if (!facts_.additions_complete() || facts_.last_removal_any() > cp.pc) return false;
    if (failed_addition_words_.size() > max_remembered_addition_words) return false;
    for (int kind = 0; kind < fact_kind_count; ++kind) {
        auto k = static_cast<FactKind>(kind);
        if (std::max(facts_.last_read(k), facts_.last_word_read(k)) > cp.pc && facts_.last_change(k) > cp.pc)
            return false;
    }
    return true;
}

void Machine::remember_call(const ChoicePoint& cp) {
    const std::uint32_t* hash_at;
    std::span<const std::uint32_t> key;
    std::uint32_t key_at;
    if (pending_keys_.size() == cp.aux) {
        // A key not written at the call (the given arguments are still in the frame, and the
        // memory under them is kept while the call's memo point is there) is written straight
        // where remembered keys are kept, with its header, which nothing reads later, before it.
        const auto at = static_cast<std::uint32_t>(failed_keys_.size());
        write_key<true>(frames_[cp.frame + 3]);
        hash_at = failed_keys_.data() + at;
        key_at = at + static_cast<std::uint32_t>(key_header_words);
        key = {hash_at + key_header_words, failed_keys_.size() - key_at};
    } else {
        hash_at = pending_keys_.data() + cp.aux;
        key = {hash_at + key_header_words, pending_keys_.size() - cp.aux - key_header_words};
        // A call remembered again after a change of what it read shares the key of its copy out
        // of date: failed_keys_ only grows in a query.
        const std::uint32_t same_key = hash_at[same_key_word];
        key_at = same_key != 0 ? same_key - 1 : static_cast<std::uint32_t>(failed_keys_.size());
        if (same_key == 0) std::memcpy(failed_keys_.grow(key.size()), key.data(), key.size_bytes());
    }
    const auto call = static_cast<std::uint32_t>(failed_.size());
    RememberedCall& failed = failed_.emplace_back();
    failed.key = key_at;
    failed.key_words = static_cast<std::uint32_t>(key.size());
    failed.stamp = facts_.change_stamp();
    failed.additions = static_cast<std::uint32_t>(failed_additions_.size());
    failed.answers = static_cast<std::uint32_t>(remembered_answers_.size());
    failed.reads = facts_.read_since(cp.pc);
    if (const FactStore::KindSet by_word = facts_.word_read_since(cp.pc) & ~failed.reads; by_word != 0) {
        keep_word_reads(failed, by_word, cp.pc);
        failed.reads |= by_word;
    }
    if (facts_.last_change_any() > cp.pc) {
        // The additions since the call began, oldest first.
        std::span<const FactStore::Addition> additions = facts_.additions();
        auto first = std::upper_bound(
            additions.begin(), additions.end(), cp.pc, [](std::uint32_t stamp, const FactStore::Addition& a) {
                return stamp < a.stamp;
            });
        for (auto it = first; it != additions.end(); ++it) {
            failed_additions_.push_back({it->kind,
                                         it->at_front,
                                         static_cast<std::uint32_t>(failed_addition_words_.size()),
                                         it->word_count});
            const std::span<const std::uint32_t> words = facts_.added_words(*it);
            failed_addition_words_.insert(failed_addition_words_.end(), words.begin(), words.end());
            ++failed.addition_count;
        }
    }
    // The answers, oldest first.
    for (std::uint32_t answer = cp.answers; answer != 0; answer = answers_[answer - 1].previous) {
        remembered_answers_.push_back(answer - 1);
        ++failed.answer_count;
    }
    std::reverse(remembered_answers_.begin() + failed.answers, remembered_answers_.end());
    answer_marks_.resize(remembered_answers_.size(), 0);
    // Most calls give fewer than two answers, none of them left out: none to mark.
    if (pass_over_equal_) {
        const bool shortened = point_counts_[&cp - cps_.get()] != passes_;
        if (shortened || failed.answer_count > 1) mark_repeated_answers(failed, shortened);
    }
    failed.hash = hash_at[0] | std::uint64_t{hash_at[1]} << 32;
    file_remembered(call);
    remembered_relations_[key[0]].filed = forgettings_;
    // The next call under the same handles is found by them, as if this one had been found so.
    // The arguments lie below the top at the start of the call, which it has not gone below since.
    const std::uint32_t given_count = hash_at[3];
    if (given_count > known_call_given) return;
    const std::uint32_t relation_id = key[0];
    std::uint64_t handles_hash = handles_start(relation_id);
    for (std::uint32_t i = 0; i < given_count; ++i) handles_hash = with_part(handles_hash, hash_at[4 + i]);
    const std::uint32_t end = hash_at[2];
    if (heap_.memory().low() < end) begin_key_epoch();
    KnownCall& known = known_calls_[(handles_hash * 0x9E3779B97F4A7C15u) >> (64 - known_call_bits)];
    know_call(known, relation_id, call, call + 1, end, hash_at + 4);
}

// Files the remembered call `call` as found now by the handles `given` of its given arguments.
[[gnu::always_inline]] inline void Machine::know_call(KnownCall& known, std::uint32_t relation_id,
                                                      std::uint32_t call, std::uint32_t filed,
                                                      std::uint32_t end, const std::uint32_t* given) {
    const RememberedCall& remembered = failed_[call];
    known.generation = key_generation_;
    known.relation = relation_id;
    known.call = call;
    known.filed = filed;
    known.epoch = key_epoch_;
    known.end = end;
    std::copy(given, given + known_call_given, known.given);
    known.stamp = remembered.stamp;
    known.answer_words =
        remembered.answer_count != 0 ? answers_[remembered_answers_[remembered.answers]].words : 0;
    known.reads = whole_reads(remembered);
    known.bucket = bucket_of(remembered.hash);
    known.settles = remembered.addition_count == 0 && remembered.answer_count <= 1 &&
                            remembered.word_record == 0 && !remembered.shortened
                        ? remembered.answer_count
                        : settled_elsewhere;
}

void Machine::forget_calls() {
    forget_remembered_calls();
    pending_keys_.renew_room(kept_room.pending_keys);
    facts_.reset_stamps();
    facts_.renew_room();
    // Stamps that started again leave every word found lacking before to be looked up again.
    if (facts_.epoch() != lacking_epoch_) {
        lacking_epoch_ = facts_.epoch();
        for (const std::int32_t end : reading_ends_) code_.data()[std::ptrdiff_t{end} + reading_stamp] = 0;
    }
    letters_.forget();
    stamps_left_ = true;
    remembering_ = true;
    budget_watch_ = budget_watch_calls;
}

void Machine::forget_remembered_calls() {
    ++forgettings_;
    // Every bucket in use holds a call of failed_: when they are few beside the buckets, their own
    // buckets are emptied one by one. Buckets that a query doubled are made anew (renew_room).
    if (remembered_buckets_.size() == kept_room.buckets) {
        if (failed_.size() * sparse_clear_ratio < remembered_buckets_.size()) {
            for (const RememberedCall& call : failed_) remembered_buckets_[bucket_of(call.hash)] = 0;
        } else {
            std::fill(remembered_buckets_.begin(), remembered_buckets_.end(), 0);
        }
    }
    written_answer_words_ = 0;
    numbered_answer_words_ = 0;
    // The table of the first size is cleared; a larger one is made anew (renew_room).
    if (stored_forms_.size() == min_stored_forms && stored_form_count_ != 0)
        std::fill(stored_forms_.begin(), stored_forms_.end(), StoredForm{});
    stored_form_count_ = 0;
    exit_answer_count_ = 0;
    exit_room_wait_ = 0;
    for (const std::uint32_t relation : relations_with_repeats_) repeats_found_[relation] = 0;
    relations_with_repeats_.clear();
    for (const std::uint32_t relation : relations_with_answers_) relation_answer_words_[relation] = 0;
    relations_with_answers_.clear();
    last_effect_ = 0;
    if (any_out_of_date_) {
        out_of_date_.fill(0);
        any_out_of_date_ = false;
    }
    held_top_ = 0;
    held_height_ = 0;
    forget_key_parts();
    renew_room();
}

}  // namespace talmo
