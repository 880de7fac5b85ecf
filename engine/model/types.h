// The value types that the stages pass each other, with their alternatives in declared order.
//
// The machine needs these to compare, copy and print terms; the notation needs them to check
// that rules build well-typed terms; native relations use the alternative numbers to read and
// build terms. The order of the alternatives is part of the data: alternative numbers start at 1.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/model/value.h"

namespace talmo {

enum class Kind : std::uint8_t { integer, character, real, text, compound };

enum TypeId : std::uint16_t {
    t_integer,
    t_char,
    t_real,
    t_text,
    t_synt,
    t_synt_list,
    t_strlist,
    t_strllist,
    t_sen,
    t_senlist,
    t_multilist,
    t_words,
    t_classs,
    t_class_l,
    t_mean,
    t_mean_l,
    t_idiom,
    t_idiom_l,
    t_per,
    t_perl,
    t_clist,
    t_intlist,
    type_count
};

inline constexpr int max_arity = 5;

struct Alternative {
    std::string_view name;
    std::uint8_t arity;
    std::array<TypeId, max_arity> args;
};

struct TypeInfo {
    std::string_view name;
    Kind kind;
    std::span<const Alternative> alternatives;  // empty for the simple kinds
    TypeId element = t_integer;                 // for list types: the element type
    bool is_list = false;
};

namespace detail {
extern const TypeInfo type_table[type_count];
}
inline const TypeInfo& type_info(TypeId type) { return detail::type_table[type]; }

// Alternative numbers of `synt`, for native code that reads or builds structures.
namespace synt {
enum : Value {
    noun = 1,
    verb,
    adverb,
    adjective,
    preposition,
    conjunction,
    auxiliary,
    void_,
    vp2s,
    function,
    modify,
    phrase,
    past_participle,
    passive_voice,
    passive_voice1,
    vp_oc,
    vp_pd,
    vp0,
    vp1,
    vp2,
    predicative,
    complex_object,
    adv,
    adverbial,
    infinitive,
    adv_clause,
    advs,
    adv_p,
    verbs,
    np2s,
    noun_phrase,
    adjs,
    sub_clause,
    adj_phrase,
    adj_ph,
    advs1,
    sentence1,
    sentence2,
    sentence,
    sentence3,
    sentence4,
    conj_ph,
    comma,
    present_participle,
    phrase_list,
    participle_np,
    eng,
    number,
    mark,
    key,
    constraint_nps,
    constraint1_nps,
    constraint_verbs,
    constraint1_word,
    constraint0_word,
};
inline constexpr int count = 55;
}  // namespace synt

// Alternative numbers of the other compound types (each has one or two).
namespace sen {
enum : Value { single = 1, multi = 2 };
}
inline constexpr Value alt_word = 1;   // words: word(Key, Classes, Idioms)
inline constexpr Value alt_class = 1;  // classs: class(ClassNumber, Meanings)
inline constexpr Value alt_mean = 1;   // mean: mean(English, Context)
inline constexpr Value alt_id = 1;     // idiom: id(Form, Classes)
inline constexpr Value alt_per = 1;    // per: per(Slot, Text)

}  // namespace talmo
