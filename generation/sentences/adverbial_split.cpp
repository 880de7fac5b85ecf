// The sentence adverbial split around the subject: most items stay in front, a 向 or 為 phrase
// and a phrase closed by 之間 go behind the predicate, and a last item before the empty adverb
// slot goes behind it too.
#include "generation/driver/lists.h"
#include "generation/sentences/statements.h"
#include "generation/vocabulary.h"

namespace talmo::generation::bCET0 {

void define_adverbial_split() {
    {
        Rules<get_first_adverbial> rules;
        auto [Adverbial, Leading, Trailing] = rules.arguments();
        SyntVar X;
        SyntListVar Rest, L, R;
        TextVar P;

        rules.rule("no adverbial") = {
            Adverbial == adverbial(nil),
            commit,
            Leading == adverbial(nil),
            Trailing == adverbial(nil),
        };
        // 昨天, 他來了: the item before a final comma stays in front.
        rules.rule("an item and a final comma") = {
            Adverbial == adverbial(items({X, comma(_)})),
            commit,
            Leading == adverbial({X}),
            Trailing == adverbial(nil),
        };
        // 他明天來: he will come tomorrow.
        rules.rule("an item before the empty adverb slot") = {
            Adverbial == adverbial(items({X, adv(adverb(""), _)})),
            adv_cons(X),
            !(X == adv(adv_clause(_, _, _, _, _), _)),
            commit,
            Leading == adverbial(nil),
            Trailing == adverbial({X}),
        };
        // 向他 …: to him, after the predicate.
        rules.rule("a phrase with toward or for goes behind") = {
            Adverbial == adverbial(cons(X, Rest)),
            X == adv(adv_p(preposition(P), _, _), _),
            member(P, {"向", "為"}),
            commit,
            get_first_adverbial(adverbial(Rest), Leading, adverbial(R)),
            Trailing == adverbial(cons(X, R)),
        };
        rules.rule("a phrase closed by between goes behind") = {
            Adverbial == adverbial(cons(X, Rest)),
            X == adv(adv_p(_, _, preposition("之間")), _),
            commit,
            get_first_adverbial(adverbial(Rest), Leading, adverbial(R)),
            Trailing == adverbial(cons(X, R)),
        };
        rules.rule("any other item stays in front") = {
            Adverbial == adverbial(cons(X, Rest)),
            commit,
            get_first_adverbial(adverbial(Rest), adverbial(L), Trailing),
            Leading == adverbial(cons(X, L)),
        };
    }
    {
        Rules<adv_cons> rules;
        auto [Item] = rules.arguments();
        TextVar W;
        // 但: but, which must stay at the head of the sentence.
        rules.rule("an adverb that stays in front") = {
            Item == adv(adverb(W), _),
            replaced_by_dic_0("adverb", W, 'f', {"但"}),
            commit,
            fail,
        };
        rules.rule("otherwise") = {};
    }
}

}  // namespace talmo::generation::bCET0
