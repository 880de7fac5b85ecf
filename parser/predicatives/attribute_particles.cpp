// The particle that closes a verb phrase standing as an attribute: 我 買 的 書 "the book I
// bought"; after 所 verbs it is understood: 所 需 資金 "the funds needed".
#include "parser/predicatives/predicatives.h"

namespace talmo::parser::bCEP7 {
namespace {

// Flag tells the caller where the particle came from: 1 when a 的 or 之 stands in the words, 0 when
// 的 is only supplied. The rules are tried in order and each ends in commit or refuse, so the first
// that matches decides.
void add_check_particle(Rules<check_P_0> rules) {
    auto [Verb, Flag, Particle, Words, Rest] = rules.arguments();
    TextVar W, N, A, J, C, V;
    SenlistVar After, R1, R2;

    // Comes first so that no later rule can supply 的 after these two verbs; a real 的 or 之 next
    // still passes on to the following rule.
    rules.rule("服務 or 帶有 without 的") = {
        in_list(Verb, {"服務", "帶有"}),
        handle_word_0(W, Words, _),
        !in_list(W, {"的", "之"}),
        refuse(),
    };
    rules.rule("的 or 之") = {
        Words == cons(single(W), Rest), in_list(W, {"的", "之"}), commit, Particle == W, Flag == 1};
    // Reached only when no particle is next: 所 需 的 資金 has its 的 read above with Flag 1, while 所 需
    // 資金 gets 的 with Flag 0 and Rest still at 資金.
    rules.rule("a 所 verb") = {text_join("所", _, Verb), commit, Particle == "的", Rest == Words, Flag == 0};
    rules.rule("before 過程 or 階段") = {
        noun_0(N, Words, _),
        in_list(N, {"一事", "一信", "過程", "部分", "狀態", "階段", "時機", "時代"}),
        commit,
        Particle == "的",
        Rest == Words,
        Flag == 0,
    };
    // Rest stays at the adverb, so in 很 好 的 書 the 的 is left to the adjective.
    rules.rule("degree adverb, adjective and 的") = {
        !has_letter("verb", Verb, 'c'),
        Words == cons(single(A), cons(single(J), cons(single(W), _))),
        A != "越",
        has_letter("adverb", A, 'c'),
        once({is_adjective(J, _)}),
        in_list(W, {"的", "之"}),
        commit,
        Particle == "的",
        Rest == Words,
        Flag == 0,
    };
    // 生產 並 出口 的 產品: the coordinated verb phrase shares the later 的.
    rules.rule("a coordinated verb phrase before 的") = {
        get_comma_0(Words, Rest),
        Rest == cons(single(C), After),
        in_list(C, {"且", "並", "且又", "並且又", "和", "或", "而又"}),
        get_adverbs0_0(_, After, R1),
        get_auxiliary_0(_, R1, R2),
        verb_0(V, R2, _),
        !in_list(V, {"為", "是"}),
        searchkeystr_0(After, "的", _, _),
        commit,
        Particle == "的",
        Flag == 1,
    };
    rules.rule("no particle") = {refuse()};
}

// Like check_P_0 but without a flag and with fewer implied cases: before 過程 or 階段 nothing is
// supplied.
void add_null_or_de(Rules<null_or_de_0> rules) {
    auto [Verb, Particle, Words, Rest] = rules.arguments();
    TextVar W, N;

    rules.rule("的 or 之") = {
        Words == cons(single(W), Rest), in_list(W, {"的", "之"}), commit, Particle == W};
    rules.rule("a 所 verb") = {text_join("所", _, Verb), commit, Particle == "的", Rest == Words};
    rules.rule("before 一事") = {
        noun_0(N, Words, _), in_list(N, {"一事", "一信"}), commit, Particle == "的", Rest == Words};
    // Both words are taken, but 時 is handed back as the particle, not 的.
    rules.rule("時 的") = {begins(Words, {"時", "的"}, Rest), commit, Particle == "時"};
    rules.rule("no particle") = {refuse()};
}

// A pure test that binds nothing; refuse must also stop the search, or the last rule would accept
// what was just refused.
void add_particle_refusal(Rules<prep_cls_cons_0> rules) {
    auto [Words] = rules.arguments();
    TextVar A, N, P;

    rules.rule("adjective, noun and 的") = {
        Words == cons(single(A), cons(single(N), cons(single(P), _))),
        in_list(P, {"的", "之"}),
        once({is_adjective(A, _)}),
        once({is_noun(N, _)}),
        refuse(),
    };
    rules.rule("noun and 的") = {
        Words == cons(single(N), cons(single(P), _)),
        in_list(P, {"的", "之"}),
        once({is_noun(N, _)}),
        refuse(),
    };
    // Whatever the two rules above did not refuse passes, empty words included.
    rules.rule("otherwise") = {};
}

}  // namespace

void define_attribute_particles() {
    add_check_particle(Rules<check_P_0>{});
    add_null_or_de(Rules<null_or_de_0>{});
    add_particle_refusal(Rules<prep_cls_cons_0>{});
}

}  // namespace talmo::parser::bCEP7
