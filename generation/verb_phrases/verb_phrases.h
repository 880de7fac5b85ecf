// English verb phrases in the active voice: the place of the adverbs, the object and its mark in
// the verb's English, predicatives, complex objects and the small list operations they share.
#pragma once

#include "generation/global_relations.h"
#include "generation/modules.h"

namespace talmo::generation::bCET2 {

// The object mark in a verb's English.

/// (Text, Prefix, Front, Rest): Text cut at the first "~" that stands after Prefix, searched by
/// whole characters; without one, Front is Text and Rest the empty text.
inline constexpr Relation<In<Text>, In<Text>, Out<Text>, Out<Text>> get_2parts_eng{"get_2parts_eng", bCET2};
/// (Text, Front, Rest): Text cut at its first whole-character "~"; Front is Text when it has none.
inline constexpr Relation<In<Text>, Out<Text>, Out<Text>> cut_at_mark{"cut_at_mark", bCET2};

// Adverb lists.

/// (Items, Ordered): the adverbs that may stand in the verb group first, the other items after.
inline constexpr Relation<In<SyntList>, Out<SyntList>> order{"order", bCET2};
/// (Items, First, Second): the two parts of order.
inline constexpr Relation<In<SyntList>, Out<SyntList>, Out<SyntList>> split_adv{"split_adv", bCET2};
/// (Advs, Out): a 與 or 和 phrase, or a 以 phrase about 運行模式, moved to the front.
inline constexpr Relation<In<Synt>, Out<Synt>> re_arrange{"re_arrange", bCET2};
/// (List, Item, Out): List without its first element equal to Item.
inline constexpr Relation<In<SyntList>, In<Synt>, Out<SyntList>> delete_{"delete", bCET2};
/// (List, Old, New, Out): every element equal to Old replaced by New.
inline constexpr Relation<In<SyntList>, In<Synt>, In<Synt>, Out<SyntList>> substitute{"substitute", bCET2};
/// (Text, Out): Text with a "," after it unless it ends with one.
inline constexpr Relation<In<Text>, Out<Text>> add_comma{"add_comma", bCET2};
/// (Items, Out): Items without a leading comma(",").
inline constexpr Relation<In<SyntList>, Out<SyntList>> omit_comma{"omit_comma", bCET2};
/// (Advs, Word, Default, Out): the comparative of Word after a 比 or 較 phrase, else Default.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, Out<Text>> change_str{"change_str", bCET2};
/// (Word, English): the comparative of eight adjectives of size and weight.
inline constexpr Relation<In<Text>, Out<Text>> add_er{"add_er", bCET2};
/// (Group): the noun-phrase list counts as plural.
inline constexpr Relation<In<Synt>> plural_cond{"plural_cond", bCET2};
/// (Attributes): a prepositional attribute whose noun group begins with a participle phrase.
inline constexpr Relation<In<SyntList>> long_np{"long_np", bCET2};
/// (Attributes): every attribute is an adjective with its degree adverbs.
inline constexpr Relation<In<SyntList>> only_adjectives{"only_adjectives", bCET2};
/// (List, Last): the last element.
inline constexpr Relation<In<SyntList>, Out<Synt>> last{"last", bCET2};

// List operations of this module.

/// (Item, List): List holds an element equal to Item; one answer.
inline constexpr Relation<In<Synt>, In<SyntList>> member_equal{"member", bCET2};
/// (Clause, List): the first relative-clause attribute adj_ph(sub_clause(...), _) of List.
inline constexpr Relation<Out<Synt>, In<SyntList>> member_clause{"member", bCET2};

// Adverb placement.

/// (Advs, Before, After): the adverbs written inside the English verb group and the rest.
inline constexpr Relation<In<Synt>, Out<Synt>, Out<Synt>> get_pre_advs{"get_pre_advs", bCET2};
/// (Advs, Before, After): the scan behind get_pre_advs.
inline constexpr Relation<In<Synt>, Out<Synt>, Out<Synt>> get_pre_advs1{"get_pre_advs1", bCET2};
/// (Word, Rest): the adverb Word may stay in the verb group before the items Rest.
inline constexpr Relation<In<Text>, In<SyntList>> move_pre_advs_cons{"move_pre_advs_cons", bCET2};
/// (Verbs, Verbs2, VerbAdvs): the verb group without the adverbs that follow the verb, and those.
inline constexpr Relation<In<Synt>, Out<Synt>, Out<Synt>> get_verbs_advs{"get_verbs_advs", bCET2};
/// (Object, Subject, Verb, Form, After, V2, VerbAdvs, Prefix, English): Prefix, the object and
/// the two adverb lists in the order that the object's shape asks for.
inline constexpr Relation<In<Synt>, In<Text>, In<Text>, In<Text>, In<Synt>, In<Text>, In<Synt>, In<Text>,
                          Out<Text>>
    tran_phrases_adv{"tran_phrases_adv", bCET2};

// Support of the active rules.

/// (Form, Construction): "vp1" for an adjective clause, "vp0" otherwise.
inline constexpr Relation<In<Text>, Out<Text>> get_vp0_attr{"get_vp0_attr", bCET2};
/// (Construction, Verbs, Verb, Whole, English): Whole, which begins with the English Verb of the
/// verb group Verbs, without the preposition that ends Verb where the words after it begin with
/// that preposition again, when Construction is "vp0" (as get_vp0_attr gives it: no adjective
/// clause) and Verbs is active (no 被); else Whole.
inline constexpr Native<In<Text>, In<Synt>, In<Text>, In<Text>, Out<Text>> drop_stranded_preposition{
    "drop_stranded_preposition", bCET2};
/// (Advs, Comparison): "更" after a 比, 要比 or 較 phrase, else the empty text.
inline constexpr Relation<In<Synt>, Out<Text>> get_compare_flag{"get_compare_flag", bCET2};
/// (Adverbial, AdjAdverbial, RestAdverbial): the first predicative adjective complement apart.
inline constexpr Relation<In<Synt>, Out<Synt>, Out<Synt>> get_adj_adverbial{"get_adj_adverbial", bCET2};
/// (AdjAdverbial, Object, Subject, Verb, Form, After, V2, VerbAdvs, Text, English): Text, the
/// object, the adjective complement, VerbAdvs and After.
inline constexpr Relation<In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, In<Synt>, In<Text>, In<Synt>,
                          In<Text>, Out<Text>>
    tran_phs_adverbial{"tran_phs_adverbial", bCET2};
/// (Attributes): no attribute is 這些 or 那些.
inline constexpr Relation<In<Synt>> those_cons{"those_cons", bCET2};

// Predicatives and complex objects.

/// (Predicatives, Comparison, Prefix, English): Prefix and the English of each item in turn.
inline constexpr Relation<In<SyntList>, In<Text>, In<Text>, Out<Text>> tran_pds{"tran_pds", bCET2};
/// (Complex, Object, Subject, Verb, Prefix, English): Prefix, the object and its complement.
inline constexpr Relation<In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, Out<Text>> tran_complex_phrase{
    "tran_complex_phrase", bCET2};
/// (Verb, Complex, Prefix, English): Prefix and the complement with its marker.
inline constexpr Relation<In<Text>, In<Synt>, In<Text>, Out<Text>> tran_complex_obj{"tran_complex_obj",
                                                                                    bCET2};
/// (Verb, Marker): " to" before a complement of Verb, or the empty text.
inline constexpr Relation<In<Text>, Out<Text>> whether_add_to{"whether_add_to", bCET2};

// Double objects.

/// (Indirect, Direct, Subject, Verb, Front, Rest, English, Pending): Front and the objects placed
/// so far; Pending is the noun-phrase list still to be written.
inline constexpr Relation<In<Synt>, In<Synt>, In<Text>, In<Text>, In<Text>, In<Text>, Out<Text>, Out<Synt>>
    tran_vp2_phrases{"tran_vp2_phrases", bCET2};

// The active verb-phrase rules of tran_phrase_0, added after the noun-phrase and passive rules.
void add_active_phrases(Rules<tran_phrase_0> rules);
// Every other relation of this header, and tran_predicative_0 and first_or_second_0.
void define_verb_phrases();

// Adverbs that stay out of the English verb group, with the phrase after them: 最晚 在 明天
// "at the latest tomorrow".
inline Term<Strlist> late_adverbs() { return {"特別是", "最遲", "最晚", "最早"}; }

}  // namespace talmo::generation::bCET2
