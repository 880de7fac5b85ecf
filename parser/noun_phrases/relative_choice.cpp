// How an attributive clause before 的 becomes an English noun modifier: refusals of readings in
// which the head noun fits no gap of the clause, relative words chosen from the head noun and
// the verb, and clauses that become prepositional attributes.
#include "parser/noun_phrases/relative_clause_shapes.h"

namespace talmo::parser::bCEP4 {

// Decides how a Chinese clause standing before 的 modifies its head noun in English, or rejects
// that reading. A rule matches the conjunction, subject and verb part of Clause, reads the head
// noun from the start of Words where it matters, and builds Result as a relative form, a
// participle attribute or the clause kept in adj_ph. Order carries meaning: refuse() and commit
// end the search, while a rule with neither leaves later rules open as further readings. The rules
// for passives join the same relation after these. Two helper tests, advs_cond and whose_cls_cond,
// serve the adjective rule and the 其 rule.
void add_relative_choice_first(Rules<adj_clause_constraint_0> rules) {
    auto [Clause, Words, Result] = rules.arguments();
    // The rules share these names but not their values, so a rule that needs the head noun reads N
    // again with noun_0.
    TextVar N, V, V2, O, S, Aux, A;
    SyntVar Target, Subject, VerbPart, Particle, Item, Advs;
    SyntListVar Items;
    StrlistVar Owners;

    // 給 他 的 教訓 is fine, 給 他 的 工作 is no relative clause.
    rules.rule("給 before a noun that is also a verb") = {
        Clause == sub_clause(plain_conj(), _, _, with_object("給"), _),
        noun_0(N, Words, _),
        !has_noun_letter(N, 'p'),
        is_verb(N, _),
        !member_0(N, {"啟發", "啟示", "教訓"}),
        refuse(),
    };
    // Applies just when the clause has its own subject; a subjectless 靠 clause before 力量 goes on
    // to the later rules.
    rules.rule("靠 before 力量") = {
        Clause == sub_clause(plain_conj(), _, Subject, with_object(V), _),
        !(Subject == subjectless()),
        noun_0(N, Words, _),
        member_2({V, N}, {{"靠", "力量"}}),
        refuse(),
    };
    // The subject is left open, so the reading is refused with or without one, unlike the 靠 rule
    // above.
    rules.rule("打死 before 行動") = {
        noun_0(N, Words, _),
        N == "行動",
        Clause == sub_clause(plain_conj(), _, _, with_object("打死"), _),
        refuse(),
    };
    // A member of the list counts here if it has an object and its verb does not accept the head
    // noun as subject. A noun that has letter p besides g is let through.
    rules.rule("a list whose verb the head noun cannot do") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), vp2s(Items, _), _),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        !has_noun_letter(N, 'p'),
        member1_1(Item, Items),
        Item == with_object(V2),
        !subject_constraint_0(N, V2),
        refuse(),
    };
    // 參加 展覽 的 產品: "the products taking part in the exhibition".
    rules.rule("參加 an exhibition") = {
        Clause == sub_clause(plain_conj(),
                             _,
                             subjectless(),
                             with_object("參加", one_object(phrase(noun_phrase(_, noun(O)), _))),
                             _),
        member_0(O, {"拍賣", "展出", "展覽"}),
        commit,
        Result == adj_ph(Clause, modify("Noun")),
    };
    // Verb and noun are tested as a pair, verb first: 造成 with 失靈 is refused, but 淡化 with 失靈 goes
    // on. The conjunction and subject are left open.
    rules.rule("淡化 歷史 or 造成 失靈") = {
        Clause == sub_clause(_, _, _, with_object(V), _),
        noun_0(N, Words, _),
        member_2({V, N}, {{"淡化", "歷史"}, {"造成", "失靈"}}),
        refuse(),
    };
    // With the subject missing and the object already filled, the head noun could serve only as
    // the one who develops, and this rule rejects that for nouns with g but not p.
    rules.rule("發展 before a noun of letter g") = {
        Clause == sub_clause(_, _, subjectless(), with_object("發展"), _),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        !has_noun_letter(N, 'p'),
        refuse(),
    };
    // The pairs here are noun first, the reverse of the 淡化 rule. The braces around N and V must
    // keep the same order as the rows, or no row matches.
    rules.rule("需求 實現 or 問題 回答") = {
        Clause == sub_clause(_, _, subjectless(), with_object(V), _),
        noun_0(N, Words, _),
        member_2({N, V}, {{"需求", "實現"}, {"問題", "回答"}}),
        refuse(),
    };
    rules.rule("粉碎 before 圖謀") = {
        Clause == sub_clause(plain_conj(), _, _, with_object("粉碎"), _),
        noun_0("圖謀", Words, _),
        refuse(),
    };
    // 以 ... 為 ... 的: "which".
    rules.rule("a verb beginning with 以") = {
        Clause == sub_clause(plain_conj(), Target, Subject, VerbPart, Particle),
        Subject == subjectless(),
        VerbPart == without_object(V),
        text_join("以", _, V),
        commit,
        Result == relative_form("which", Target, Subject, VerbPart, Particle, "Noun"),
    };
    // The head noun is tested as the object of 支付, as in 能 支付 的 費用, not as its subject. N itself
    // is therefore passed as target and last argument, where the 以 rule passes the clause's Target
    // and "Noun".
    rules.rule("能 支付 before what can be paid") = {
        Clause == sub_clause(plain_conj(), _, Subject, VerbPart, Particle),
        Subject == subjectless(),
        VerbPart == phrase(vp0(_, verbs(cons(auxiliary(Aux), _), "支付"), _), _),
        member_0(Aux, {"能夠", "能"}),
        noun_0(N, Words, _),
        verb_object_constraint_0("支付", N),
        commit,
        Result == relative_form("", modify(N), Subject, VerbPart, Particle, N),
    };
    rules.rule("截獲 before a noun of letter l") = {
        Clause == sub_clause(plain_conj(), _, _, without_object("截獲"), _),
        noun_0(N, Words, _),
        has_noun_letter(N, 'l'),
        refuse(),
    };
    // Only the first member of the list must have an object. A subjectless list that the earlier
    // list rule refused never gets here, so that refusal must stay ahead of this commit.
    rules.rule("a list before a place: where") = {
        Clause == sub_clause(plain_conj(), Target, Subject, VerbPart, Particle),
        VerbPart == vp2s(cons(with_object(_), _), _),
        noun_0(N, Words, _),
        has_noun_letter(N, 'm'),
        commit,
        Result == relative_form("where", Target, Subject, VerbPart, Particle, "Noun"),
    };
    // Nothing is chosen here for a noun with letter m; it simply passes on to the later rules.
    rules.rule("a distance before no place") = {
        Clause == sub_clause(plain_conj(), _, _, with_object(V), _),
        member_0(V, {"距離", "距", "離"}),
        noun_0(N, Words, _),
        !has_noun_letter(N, 'm'),
        refuse(),
    };
    // 參加 比賽 的 運動員: "the athletes who take part in the contest".
    rules.rule("a person who does it: who") = {
        Clause == sub_clause(plain_conj(), Target, Subject, VerbPart, Particle),
        Subject == subjectless(),
        VerbPart == with_object(V),
        noun_0(N, Words, _),
        has_noun_letter(N, 'u'),
        subject_constraint_0(N, V),
        commit,
        Result == relative_form("who", Target, Subject, VerbPart, Particle, "Noun"),
    };
    // The clause already carries its relative word, so it is kept whole and the head noun is not
    // read. A subject is required because "whose" needs a noun to belong to the head noun.
    rules.rule("whose with a subject") = {
        Clause == sub_clause(conjunction("whose"), _, Subject, _, _),
        !(Subject == subjectless()),
        commit,
        Result == adj_ph(Clause, modify("Noun")),
    };
    // 價格 上漲 的 商品: the subject belongs to the head noun.
    rules.rule("a subject that belongs to the head noun") = {
        Clause == sub_clause(plain_conj(), Target, Subject, VerbPart, Particle),
        Subject == np2s(cons(phrase(noun_phrase(_, noun(S)), _), _), _),
        noun_0(N, Words, _),
        get_cons_list_0(N, "noun", 'F', Owners),
        member_0(S, Owners),
        whose_cls_cond(N, VerbPart),
        commit,
        Result == relative_form("其", Target, Subject, VerbPart, Particle, "Noun"),
    };
    // The object place is taken by a whole clause, which leaves the head noun as the doer. If
    // subject_constraint_0 fails for it, nothing is decided and the later rules are tried.
    rules.rule("a clause as the object, the head noun its subject") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), with_object(V, clause_object()), _),
        noun_0(N, Words, _),
        subject_constraint_0(N, V),
        commit,
        Result == adj_ph(Clause, modify("Noun")),
    };
    // 促進 發展 的 意義: "the significance of promoting development".
    rules.rule("促進 before 意義") = {
        begins(Words, {"意義"}, _),
        Clause == sub_clause(plain_conj(), _, Subject, VerbPart, _),
        Subject == subjectless(),
        VerbPart == with_object("促進"),
        Result == participle_attribute("of", VerbPart, "的"),
    };
    // 解決 問題 的 方法 gives "a method for solving problems". There is no commit, so later rules may add
    // other readings of the same clause.
    rules.rule("a system or method for doing it") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == with_object(V),
        noun_0(N, Words, _),
        member_0(N, {"系統", "方法"}),
        V != "進行",
        Result == participle_attribute("for", VerbPart, "的"),
    };
    // A verb beginning with 所 is left out because 所 marks the head noun as the object: 所 研製 的 系統
    // is the system that was developed, not one for developing.
    rules.rule("a system or method for an intransitive doing") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == without_object(V),
        noun_0(N, Words, _),
        member_0(N, {"系統", "方法"}),
        !text_join("所", _, V),
        !member_0(V, {"進行", "研製", "實現"}),
        Result == participle_attribute("for", VerbPart, "的"),
    };
    // The head noun is not looked at, so this can follow an earlier answer. 使用 工具 的 方法 first gets
    // "for" from the system or method rule, then "of" here.
    rules.rule("保證, 造成 or 使用: of") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == with_object(V),
        member_0(V, {"保證", "造成", "使用"}),
        Result == participle_attribute("of", VerbPart, "的"),
    };
    rules.rule("承辦 before 承諾") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == with_object("承辦"),
        noun_0("承諾", Words, _),
        Result == participle_attribute("of", VerbPart, "的"),
    };
    // 買 書 的 錢 becomes "money for buying books". The pairs are noun first, and 錢 with 轉化 does not
    // match.
    rules.rule("錢 買 or 需要 轉化: for") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == with_object(V),
        noun_0(N, Words, _),
        member_2({N, V}, {{"錢", "買"}, {"需要", "轉化"}}),
        Result == participle_attribute("for", VerbPart, "的"),
    };
    rules.rule("申請 before an invention") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == with_object("申請"),
        noun_0(N, Words, _),
        member_0(N, {"發明", "創造", "技術", "工藝", "產品"}),
        Result == of_item(one_np(participle_np(VerbPart, function("Preposition Object")))),
    };
    // 送 他 的 禮物: the head noun is the second object of a verb of giving.
    rules.rule("a verb of giving and its person") = {
        Clause == sub_clause(plain_conj(), _, Subject, VerbPart, Particle),
        Subject == subjectless(),
        VerbPart == with_object(V, one_object(phrase(noun_phrase(_, noun(O)), _))),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        has_letter("verbvt", V, 'b'),
        indirect_constraint_0(V, O),
        commit,
        Result == relative_form("", modify(N), Subject, VerbPart, Particle, "Noun"),
    };
    // The outer clause has its own subject and its object is itself a clause built on vp_pd, as in
    // "the thing which he thinks is useful". Target and Particle must have exactly these values,
    // so a clause that arrives with another target or particle is not taken.
    rules.rule("an object clause of being: which") = {
        Clause == sub_clause(plain_conj(), Target, Subject, VerbPart, Particle),
        Target == modify("Noun"),
        Particle == preposition("的"),
        Subject == np2s(_, _),
        VerbPart ==
            with_object(
                _,
                one_object(phrase(
                    sub_clause(plain_conj(), _, _, phrase(vp_pd(_, _, _, _), _), preposition("")), _))),
        noun_0(N, Words, _),
        has_noun_letter(N, 'g'),
        commit,
        Result == relative_form("which", Target, Subject, VerbPart, Particle, "Noun"),
    };
    // The counterpart for lists of the earlier rule on clause objects: a member with a clause
    // object whose verb accepts the head noun as subject settles the whole list.
    rules.rule("a list with a clause object, the head noun its subject") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), vp2s(Items, _), _),
        noun_0(N, Words, _),
        member1_1(Item, Items),
        Item == with_object(V2, clause_object()),
        subject_constraint_0(N, V2),
        commit,
        Result == adj_ph(Clause, modify("Noun")),
    };
    // 來 的 with a head noun of letter u goes on to the later rules; other nouns are refused as the
    // one who comes.
    rules.rule("來 before no person") = {
        Clause == sub_clause(_, _, subjectless(), without_object("來"), _),
        noun_0(N, Words, _),
        !has_noun_letter(N, 'u'),
        refuse(),
    };
    // 很 好 的 朋友: one verb that is an adjective, with at most one adverb.
    rules.rule("a verb that reads as an adjective") = {
        Clause == sub_clause(_,
                             _,
                             subjectless(),
                             phrase(vp0(Advs, verbs({verb(A), adverb("")}, _), adverbial(nil)), _),
                             _),
        advs_cond(Advs),
        is_adjective(A, _),
        commit,
        Result == adj_ph(Advs, adjective(A)),
    };
    // 解決 問題 的 辦法: "ways to solve problems".
    rules.rule("表達, 表示 or 解決 before an abstract noun") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == with_object(V),
        member_0(V, {"表達", "表示", "解決"}),
        noun_0(N, Words, _),
        member_0(N, nouns_c()),
        commit,
        Result == participle_attribute("", VerbPart, "的"),
    };
    // 提高 工資 的 要求 becomes "a demand concerning raising wages". The commit stops later rules but
    // does not withdraw answers already given, such as "of" for 使用.
    rules.rule("a request: concerning") = {
        Clause == sub_clause(plain_conj(), _, subjectless(), VerbPart, _),
        VerbPart == with_object(_),
        noun_0(N, Words, _),
        member_0(N, {"要求", "請求", "希望", "期望"}),
        commit,
        Result == participle_attribute("concerning", VerbPart, ""),
    };
    // Needs a subject, since the English names who has the ability: "the ability with which he
    // finds and solves problems". A subjectless list before 能力 is not handled here.
    rules.rule("a list before 能力: with which") = {
        Clause == sub_clause(_, _, Subject, VerbPart, Particle),
        !(Subject == subjectless()),
        VerbPart == vp2s(cons(with_object(_), _), _),
        noun_0("能力", Words, _),
        commit,
        Result == relative_form("with which", modify("能力"), Subject, VerbPart, Particle, "能力"),
    };
}

namespace {

// Neither rule matches a list of two adverbs, so a clause with two falls through the adjective
// rule that calls this test.
void add_advs_cond() {
    Rules<advs_cond> rules;
    auto [Advs] = rules.arguments();
    TextVar A;

    rules.rule("no adverb") = {Advs == advs(nil)};
    rules.rule("one adverb of letter c") = {Advs == advs({adverb(A)}), has_letter("adverb", A, 'c')};
}

// Success lets the caller read the clause's subject as belonging to the head noun. 價格 上漲 的 商品
// passes if 上漲 is only intransitive; 公司 生產 的 商品 fails if 生產 is transitive and accepts 商品 as
// object, since the goods are then what is produced.
void add_whose_cls_cond() {
    Rules<whose_cls_cond> rules;
    auto [Noun, VerbPart] = rules.arguments();
    SyntVar First;
    TextVar Head;

    // The first phrase answers for the whole list; after the commit a failure there is final and
    // the other members are not tried.
    rules.rule("a list: its first phrase") = {
        VerbPart == vp2s(cons(First, _), _),
        commit,
        whose_cls_cond(Noun, First),
    };
    // An object is already present, so the head noun cannot be the missing one.
    rules.rule("the verb has its own object") = {VerbPart == with_object(_), commit};
    // Both tests are needed: a verb listed as intransitive and transitive may still lack an
    // object, and the next rule checks it against the head noun.
    rules.rule("an intransitive verb") = {
        VerbPart == without_object(Head),
        vi(Head),
        !vt(Head),
        commit,
    };
    // Head and Noun are both known by this point, so the negation asks about one definite pair.
    rules.rule("a verb that cannot take the head noun") = {
        VerbPart == without_object(Head),
        !verb_object_constraint_0(Head, Noun),
    };
}

}  // namespace

// Must run before any clause is parsed, or the adjective rule and the 其 rule have no helper rules
// to succeed by. The main rules are added separately, by define_relative_choice.
void define_relative_choice_support() {
    add_advs_cond();
    add_whose_cls_cond();
}

}  // namespace talmo::parser::bCEP4
