#include "engine/text/english.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/text/text.h"

namespace talmo::text {

std::string_view ordinal_suffix(std::int64_t n) {
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (magnitude % 100 >= 11 && magnitude % 100 <= 13) return "th";
    switch (magnitude % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string ordinal_text(std::int64_t n) {
    std::string text = std::to_string(n);
    text.append(ordinal_suffix(n));
    return text;
}

namespace {

struct Sound {
    std::string_view start;  // lower case; the longest start that a word has decides
    std::string_view article;
};

// Words whose first letter misleads: a silent h, a vowel letter said as "you" or "w", and the
// words that look like those and are not ("an uninformed", "an onerous").
constexpr std::array sounds{
    Sound{"heir", "an"}, Sound{"honest", "an"}, Sound{"honor", "an"}, Sound{"honour", "an"},
    Sound{"hour", "an"}, Sound{"eu", "a"},      Sound{"ewe", "a"},    Sound{"once", "a"},
    Sound{"one", "a"},   Sound{"oner", "an"},   Sound{"ubi", "a"},    Sound{"ugan", "a"},
    Sound{"uku", "a"},   Sound{"ukr", "a"},     Sound{"unanim", "a"}, Sound{"uni", "a"},
    Sound{"unid", "an"}, Sound{"unim", "an"},   Sound{"unin", "an"},  Sound{"ura", "a"},
    Sound{"ure", "a"},   Sound{"uri", "a"},     Sound{"uro", "a"},    Sound{"uru", "a"},
    Sound{"usa", "a"},   Sound{"use", "a"},     Sound{"usu", "a"},    Sound{"ute", "a"},
    Sound{"uti", "a"},   Sound{"uto", "a"},
};

// Letters whose names begin with a vowel sound: "an F", "an M", "an X".
constexpr std::string_view letters_said_with_vowel = "AEFHILMNORSX";

constexpr bool is_vowel_letter(unsigned char b) {
    switch (lower_byte(b)) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            return true;
        default:
            return false;
    }
}

constexpr bool is_opening_mark(unsigned char b) {
    return b == '"' || b == '\'' || b == '`' || b == '(' || b == '[' || b == '{';
}

std::string_view article_for_word(std::string_view lower_word) {
    std::string_view article = is_vowel_letter(static_cast<unsigned char>(lower_word[0])) ? "an" : "a";
    std::size_t longest = 0;
    for (const Sound& sound : sounds) {
        if (sound.start.size() > longest && lower_word.starts_with(sound.start)) {
            longest = sound.start.size();
            article = sound.article;
        }
    }
    return article;
}

// Said as digits: "an 8", "an 80", "an 11", "an 18,000", "a 1,100", "a 110".
std::string_view article_for_number(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (is_digit(static_cast<unsigned char>(c))) {
            digits += c;
        } else if (c != ',') {
            break;
        }
    }
    if (digits[0] == '8') return "an";
    bool eleven_or_eighteen = digits.starts_with("11") || digits.starts_with("18");
    return eleven_or_eighteen && digits.size() % 3 == 2 ? "an" : "a";
}

// Capitals said letter by letter: "FBI", "MP", "HTML", and "MPs". A longer run with a vowel is
// said as a word: "NASA", "NATO".
bool is_spelled_out(std::string_view word) {
    if (word.size() >= 3 && word.back() == 's') word.remove_suffix(1);
    bool has_vowel = false;
    for (char c : word) {
        if (!is_upper(static_cast<unsigned char>(c))) return false;
        has_vowel = has_vowel || is_vowel_letter(static_cast<unsigned char>(c));
    }
    return word.size() <= 3 || !has_vowel;
}

}  // namespace

std::string_view indefinite_article(std::string_view english) {
    std::size_t at = 0;
    while (at < english.size()) {
        auto b = static_cast<unsigned char>(english[at]);
        if (!is_blank(b) && !is_line(b) && !is_opening_mark(b)) break;
        ++at;
    }
    std::string_view rest = english.substr(at);
    if (rest.empty()) return "a";
    if (is_digit(static_cast<unsigned char>(rest[0]))) return article_for_number(rest);

    std::size_t length = 0;
    while (length < rest.size() && is_letter(static_cast<unsigned char>(rest[length]))) ++length;
    std::string_view word = rest.substr(0, length);
    if (word.empty()) return "a";
    if (is_spelled_out(word)) {
        return letters_said_with_vowel.find(word[0]) != std::string_view::npos ? "an" : "a";
    }
    return article_for_word(lower_text(word));
}

}  // namespace talmo::text

namespace talmo::text {
namespace {

struct Forms {
    std::string_view base;
    std::string_view past;
    std::string_view participle;
};

// Verbs whose past or past participle does not take -ed.
constexpr Forms irregular_verbs[] = {
    {"arise", "arose", "arisen"},
    {"awake", "awoke", "awoken"},
    {"be", "was", "been"},
    {"bear", "bore", "borne"},
    {"beat", "beat", "beaten"},
    {"become", "became", "become"},
    {"befall", "befell", "befallen"},
    {"behold", "beheld", "beheld"},
    {"begin", "began", "begun"},
    {"bend", "bent", "bent"},
    {"beset", "beset", "beset"},
    {"bet", "bet", "bet"},
    {"bid", "bid", "bid"},
    {"bind", "bound", "bound"},
    {"bite", "bit", "bitten"},
    {"bleed", "bled", "bled"},
    {"blow", "blew", "blown"},
    {"break", "broke", "broken"},
    {"breed", "bred", "bred"},
    {"bring", "brought", "brought"},
    {"broadcast", "broadcast", "broadcast"},
    {"build", "built", "built"},
    {"burn", "burnt", "burnt"},
    {"burst", "burst", "burst"},
    {"buy", "bought", "bought"},
    {"cast", "cast", "cast"},
    {"catch", "caught", "caught"},
    {"choose", "chose", "chosen"},
    {"cling", "clung", "clung"},
    {"come", "came", "come"},
    {"cost", "cost", "cost"},
    {"creep", "crept", "crept"},
    {"cut", "cut", "cut"},
    {"deal", "dealt", "dealt"},
    {"dig", "dug", "dug"},
    {"do", "did", "done"},
    {"draw", "drew", "drawn"},
    {"dream", "dreamt", "dreamt"},
    {"drink", "drank", "drunk"},
    {"drive", "drove", "driven"},
    {"eat", "ate", "eaten"},
    {"fall", "fell", "fallen"},
    {"feed", "fed", "fed"},
    {"feel", "felt", "felt"},
    {"fight", "fought", "fought"},
    {"find", "found", "found"},
    {"flee", "fled", "fled"},
    {"fling", "flung", "flung"},
    {"fly", "flew", "flown"},
    {"forbid", "forbade", "forbidden"},
    {"forecast", "forecast", "forecast"},
    {"foresee", "foresaw", "foreseen"},
    {"forget", "forgot", "forgotten"},
    {"forgive", "forgave", "forgiven"},
    {"forsake", "forsook", "forsaken"},
    {"freeze", "froze", "frozen"},
    {"get", "got", "got"},
    {"give", "gave", "given"},
    {"go", "went", "gone"},
    {"grind", "ground", "ground"},
    {"grow", "grew", "grown"},
    {"hang", "hung", "hung"},
    {"have", "had", "had"},
    {"hear", "heard", "heard"},
    {"hide", "hid", "hidden"},
    {"hit", "hit", "hit"},
    {"hold", "held", "held"},
    {"hurt", "hurt", "hurt"},
    {"keep", "kept", "kept"},
    {"kneel", "knelt", "knelt"},
    {"know", "knew", "known"},
    {"lay", "laid", "laid"},
    {"lead", "led", "led"},
    {"lean", "leant", "leant"},
    {"leap", "leapt", "leapt"},
    {"learn", "learnt", "learnt"},
    {"leave", "left", "left"},
    {"lend", "lent", "lent"},
    {"let", "let", "let"},
    {"lie", "lay", "lain"},
    {"light", "lit", "lit"},
    {"lose", "lost", "lost"},
    {"make", "made", "made"},
    {"mean", "meant", "meant"},
    {"meet", "met", "met"},
    {"mislead", "misled", "misled"},
    {"mistake", "mistook", "mistaken"},
    {"misunderstand", "misunderstood", "misunderstood"},
    {"overcome", "overcame", "overcome"},
    {"overtake", "overtook", "overtaken"},
    {"pay", "paid", "paid"},
    {"prove", "proved", "proven"},
    {"put", "put", "put"},
    {"quit", "quit", "quit"},
    {"read", "read", "read"},
    {"rebuild", "rebuilt", "rebuilt"},
    {"rid", "rid", "rid"},
    {"ride", "rode", "ridden"},
    {"ring", "rang", "rung"},
    {"rise", "rose", "risen"},
    {"run", "ran", "run"},
    {"say", "said", "said"},
    {"see", "saw", "seen"},
    {"seek", "sought", "sought"},
    {"sell", "sold", "sold"},
    {"send", "sent", "sent"},
    {"set", "set", "set"},
    {"sew", "sewed", "sewn"},
    {"shake", "shook", "shaken"},
    {"shed", "shed", "shed"},
    {"shine", "shone", "shone"},
    {"shoot", "shot", "shot"},
    {"show", "showed", "shown"},
    {"shrink", "shrank", "shrunk"},
    {"shut", "shut", "shut"},
    {"sing", "sang", "sung"},
    {"sink", "sank", "sunk"},
    {"sit", "sat", "sat"},
    {"slay", "slew", "slain"},
    {"sleep", "slept", "slept"},
    {"slide", "slid", "slid"},
    {"sling", "slung", "slung"},
    {"slit", "slit", "slit"},
    {"smell", "smelt", "smelt"},
    {"sow", "sowed", "sown"},
    {"speak", "spoke", "spoken"},
    {"speed", "sped", "sped"},
    {"spell", "spelt", "spelt"},
    {"spend", "spent", "spent"},
    {"spill", "spilt", "spilt"},
    {"spin", "spun", "spun"},
    {"spit", "spat", "spat"},
    {"split", "split", "split"},
    {"spoil", "spoilt", "spoilt"},
    {"spread", "spread", "spread"},
    {"spring", "sprang", "sprung"},
    {"stand", "stood", "stood"},
    {"steal", "stole", "stolen"},
    {"stick", "stuck", "stuck"},
    {"sting", "stung", "stung"},
    {"stink", "stank", "stunk"},
    {"stride", "strode", "stridden"},
    {"strike", "struck", "struck"},
    {"string", "strung", "strung"},
    {"strive", "strove", "striven"},
    {"swear", "swore", "sworn"},
    {"sweep", "swept", "swept"},
    {"swell", "swelled", "swollen"},
    {"swim", "swam", "swum"},
    {"swing", "swung", "swung"},
    {"take", "took", "taken"},
    {"teach", "taught", "taught"},
    {"tear", "tore", "torn"},
    {"tell", "told", "told"},
    {"think", "thought", "thought"},
    {"throw", "threw", "thrown"},
    {"thrust", "thrust", "thrust"},
    {"tread", "trod", "trodden"},
    {"undergo", "underwent", "undergone"},
    {"understand", "understood", "understood"},
    {"undertake", "undertook", "undertaken"},
    {"undo", "undid", "undone"},
    {"upset", "upset", "upset"},
    {"wake", "woke", "woken"},
    {"wear", "wore", "worn"},
    {"weave", "wove", "woven"},
    {"weep", "wept", "wept"},
    {"win", "won", "won"},
    {"wind", "wound", "wound"},
    {"withdraw", "withdrew", "withdrawn"},
    {"withhold", "withheld", "withheld"},
    {"withstand", "withstood", "withstood"},
    {"wring", "wrung", "wrung"},
    {"write", "wrote", "written"},
    // Forms of verbs that already agree with a subject, and modal verbs.
    {"am", "was", "been"},
    {"is", "was", "been"},
    {"are", "were", "been"},
    {"has", "had", "had"},
    {"does", "did", "done"},
    {"can", "could", "could"},
    {"cannot", "could not", "could not"},
    {"will", "would", "would"},
    {"shall", "should", "should"},
    {"may", "might", "might"},
};

struct Pair {
    std::string_view from;
    std::string_view to;
};

constexpr Pair irregular_plurals[] = {
    {"man", "men"},
    {"woman", "women"},
    {"child", "children"},
    {"person", "people"},
    {"foot", "feet"},
    {"tooth", "teeth"},
    {"goose", "geese"},
    {"mouse", "mice"},
    {"louse", "lice"},
    {"ox", "oxen"},
    {"sheep", "sheep"},
    {"deer", "deer"},
    {"fish", "fish"},
    {"series", "series"},
    {"species", "species"},
    {"aircraft", "aircraft"},
    // The Chinese currencies and measures keep their form: "300 yuan", "several yuan", "50 jin".
    {"yuan", "yuan"},
    {"jiao", "jiao"},
    {"mao", "mao"},
    {"renminbi", "renminbi"},
    {"yen", "yen"},
    {"jin", "jin"},
    {"mu", "mu"},
    {"offspring", "offspring"},
    {"young", "young"},
    {"crisis", "crises"},
    {"analysis", "analyses"},
    {"basis", "bases"},
    {"thesis", "theses"},
    {"hypothesis", "hypotheses"},
    {"criterion", "criteria"},
    {"phenomenon", "phenomena"},
    {"medium", "media"},
    {"datum", "data"},
    {"quiz", "quizzes"},
    {"leaf", "leaves"},
    {"loaf", "loaves"},
    {"half", "halves"},
    {"calf", "calves"},
    {"wolf", "wolves"},
    {"shelf", "shelves"},
    {"self", "selves"},
    {"elf", "elves"},
    {"thief", "thieves"},
    {"sheaf", "sheaves"},
    {"knife", "knives"},
    {"wife", "wives"},
    {"life", "lives"},
    {"hero", "heroes"},
    {"potato", "potatoes"},
    {"tomato", "tomatoes"},
    {"echo", "echoes"},
    {"veto", "vetoes"},
    {"torpedo", "torpedoes"},
    {"embargo", "embargoes"},
    {"stomach", "stomachs"},
    {"monarch", "monarchs"},
    {"epoch", "epochs"},
    {"patriarch", "patriarchs"},
};

// Words in -man that are no compounds of "man": humans, Germans.
constexpr std::string_view not_man[] = {"human", "german", "roman", "shaman", "talisman", "caiman"};

// Words that English gives no plural ending: pronouns, which keep their form whatever a rule
// counts ("All everybody have laughed", "He has 5"), and the function words and adverbs that a
// noun meaning may end with ("according to", "along with", "years ago"), where the ending would
// make no word.
constexpr std::string_view no_plural[] = {
    "i",          "me",         "my",       "myself",   "you",       "your",       "yours",   "yourself",
    "yourselves", "he",         "him",      "his",      "himself",   "she",        "her",     "hers",
    "herself",    "it",         "its",      "itself",   "we",        "us",         "our",     "ours",
    "ourselves",  "they",       "them",     "their",    "theirs",    "themselves", "oneself", "everybody",
    "everyone",   "everything", "somebody", "someone",  "something", "anybody",    "anyone",  "anything",
    "nobody",     "nothing",    "whoever",  "whatever", "another",   "this",       "that",    "these",
    "those",      "there",      "here",     "the",      "a",         "an",         "of",      "to",
    "with",       "for",        "on",       "in",       "at",        "by",         "from",    "as",
    "about",      "into",       "onto",     "upon",     "against",   "among",      "between", "through",
    "toward",     "towards",    "via",      "than",     "without",   "within",     "and",     "or",
    "not",        "together",   "away",     "ago",      "abroad",    "around",     "etc",     "only",
    "else",       "again",      "already",  "also",     "ever",      "never",      "too",     "yet",
    "each",       "every",      "either",   "neither",  "some",      "any",
};

// Forms that are plural already and take no second ending: children, feet, data.
constexpr std::string_view plural_forms[] = {
    "men",      "women",     "children", "feet",  "teeth",    "geese",     "mice",     "lice",   "oxen",
    "criteria", "phenomena", "media",    "data",  "bacteria", "fungi",     "cacti",    "alumni", "stimuli",
    "nuclei",   "radii",     "larvae",   "algae", "antennae", "vertebrae", "formulae",
};

// Words in -s that are singular, though their ending is not one that marks a singular (-ss,
// -us, -is): gases, lenses.
constexpr std::string_view singular_in_s[] = {
    "gas",
    "bias",
    "alias",
    "atlas",
    "canvas",
    "lens",
    "pancreas",
    "christmas",
    "summons",
    "thermos",
    "rhinoceros",
};

constexpr Pair irregular_comparatives[] = {
    {"good", "better"},
    {"well", "better"},
    {"bad", "worse"},
    {"ill", "worse"},
    {"far", "farther"},
    {"little", "less"},
    {"many", "more"},
    {"much", "more"},
    {"old", "older"},
};
constexpr Pair irregular_superlatives[] = {
    {"good", "best"},
    {"well", "best"},
    {"bad", "worst"},
    {"ill", "worst"},
    {"far", "farthest"},
    {"little", "least"},
    {"many", "most"},
    {"much", "most"},
    {"old", "oldest"},
};
constexpr Pair irregular_adverbs[] = {
    {"good", "well"},
    {"public", "publicly"},
    {"whole", "wholly"},
    {"true", "truly"},
    {"due", "duly"},
    {"shy", "shyly"},
    {"sly", "slyly"},
    {"dry", "dryly"},
};

// Adverbs that may stand before the verb of a verb meaning, which inflects in their place:
// "strikingly resemble", "not want", "there be", "each have their own merits". Words in -ly count
// too, but for the verbs in -ly.
constexpr std::string_view adverbs_before_verbs[] = {
    "not",
    "never",
    "also",
    "still",
    "just",
    "only",
    "already",
    "ever",
    "always",
    "often",
    "seldom",
    "there",
    "all",
    "both",
    "each",
};
constexpr std::string_view verbs_in_ly[] = {
    "apply", "reapply",    "misapply", "reply",      "supply",  "resupply", "comply", "multiply", "imply",
    "ply",   "rely",       "fly",      "outfly",     "overfly", "ally",     "rally",  "tally",    "sally",
    "dally", "dillydally", "bully",    "cyberbully", "belly",   "jelly",    "sully",
};
// Words that begin a verb meaning with no verb to inflect: "the tide rises", "with the help of",
// "your heart's content", "would like", and the greetings.
constexpr std::string_view no_verb_first[] = {
    "the",   "a",       "an",       "no",  "with",    "one's",  "my",    "your",  "his",
    "her",   "our",     "their",    "you", "would",   "should", "could", "might", "must",
    "ought", "goodbye", "good-bye", "bye", "bye-bye", "hello",  "hi",
};
// The modal verbs, which take "not" after them and never "do": cannot, will not.
constexpr std::string_view modal_verbs[] = {
    "will", "would", "shall", "should", "can", "could", "may", "might", "cannot"};
// Verbs in -ed, which are no past forms: embed, shred.
constexpr std::string_view verbs_in_ed[] = {"embed", "imbed", "shred", "bobsled"};

// Verbs of more than one syllable that double their last consonant: preferred, beginning.
constexpr std::string_view doubling_verbs[] = {
    "abet",   "acquit",    "admit",    "airdrop", "allot",   "annul",    "backstab", "befit",    "begin",
    "commit", "compel",    "concur",   "confer",  "control", "debug",    "defer",    "deter",    "dispel",
    "distil", "eavesdrop", "embed",    "emit",    "enrol",   "equip",    "excel",    "expel",    "extol",
    "forget", "format",    "fulfil",   "impel",   "incur",   "infer",    "instil",   "occur",    "omit",
    "outwit", "overlap",   "overstep", "patrol",  "permit",  "prefer",   "propel",   "rebel",    "rebut",
    "recur",  "refer",     "regret",   "remit",   "repel",   "sidestep", "submit",   "transfer", "transmit",
    "unplug", "unzip",     "upset",
};

// What stands before an irregular verb in a verb of its own: resell, overdo, undercut,
// proofread, input. Not "be" (behave) nor "for" (format).
constexpr std::string_view verb_prefixes[] = {
    "over",
    "under",
    "out",
    "up",
    "mis",
    "fore",
    "re",
    "un",
    "in",
    "off",
    "type",
    "ghost",
    "proof",
    "breast",
    "hand",
    "house",
    "way",
    "spoon",
};
// Words that look like such compounds and are not: relays, outlets.
constexpr std::string_view no_compounds[] = {"relay", "outlay", "inlet", "outlet", "outset", "inset"};
// The agreeing forms and modals of the table, which begin no compound.
constexpr std::string_view no_compound_bases[] = {
    "am", "is", "are", "has", "does", "can", "will", "shall", "may", "cannot"};

std::string_view find_pair(std::span<const Pair> table, std::string_view key) {
    for (const Pair& pair : table) {
        if (pair.from == key) return pair.to;
    }
    return {};
}

const Forms* find_verb(std::string_view base) {
    for (const Forms& forms : irregular_verbs) {
        if (forms.base == base) return &forms;
    }
    return nullptr;
}

bool listed(std::span<const std::string_view> list, std::string_view word) {
    for (std::string_view item : list) {
        if (item == word) return true;
    }
    return false;
}

bool is_vowel(char c) { return is_vowel_letter(static_cast<unsigned char>(c)); }

bool is_word_letter(char c) { return is_letter(static_cast<unsigned char>(c)) || c == '-'; }

// Where the word to inflect lies in a text.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The run of letters and hyphens at the very end of the text; empty when the text ends with a
// blank, a digit, a mark or a two-byte character (whose second byte may look like a letter).
Span last_word(std::string_view text) {
    std::size_t at = 0, word_begin = 0;
    bool in_word = false;
    while (at < text.size()) {
        auto b = static_cast<unsigned char>(text[at]);
        std::size_t width = is_lead_byte(b) && at + 1 < text.size() ? 2 : 1;
        bool letter = width == 1 && is_word_letter(text[at]);
        if (letter && !in_word) word_begin = at;
        in_word = letter;
        at += width;
    }
    return in_word ? Span{word_begin, text.size()} : Span{text.size(), text.size()};
}

// The bytes a plural reads as a word: letters, hyphens and apostrophes (one's, Rus').
bool is_plural_letter(char c) { return is_word_letter(c) || c == '\''; }

// The run of single bytes at the end of a text that no blank and no two-byte character breaks.
Span last_token(std::string_view text) {
    std::size_t at = 0, begin = 0;
    while (at < text.size()) {
        auto b = static_cast<unsigned char>(text[at]);
        std::size_t width = is_lead_byte(b) && at + 1 < text.size() ? 2 : 1;
        at += width;
        if (width == 2 || is_blank(b)) begin = at;
    }
    return {begin, text.size()};
}

// The first run of letters and hyphens after leading blanks; empty when the text begins otherwise.
Span first_word(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && is_blank(static_cast<unsigned char>(text[begin]))) ++begin;
    std::size_t end = begin;
    while (end < text.size() && is_word_letter(text[end])) ++end;
    return {begin, end};
}

// The last letters after a hyphen: "fine-tune" inflects "tune".
std::string_view last_part(std::string_view word) {
    std::size_t hyphen = word.rfind('-');
    return hyphen == std::string_view::npos ? word : word.substr(hyphen + 1);
}

// A form of one word with the case of its first letter: "Man" gives "Men".
std::string with_case_of(std::string_view word, std::string_view form) {
    std::string result(form);
    if (!result.empty() && is_upper(static_cast<unsigned char>(word[0]))) {
        result[0] = static_cast<char>(upper_byte(static_cast<unsigned char>(result[0])));
    }
    return result;
}

// The irregular verb a word is, or ends with after a hyphen or a prefix (resell, overdo,
// force-feed), and the letters before it.
struct Irregular {
    std::string_view front;
    const Forms* forms = nullptr;
};
Irregular find_irregular(std::string_view word) {
    const std::string lower = lower_text(word);
    if (const Forms* forms = find_verb(lower)) return {{}, forms};
    std::size_t hyphen = lower.rfind('-');
    if (hyphen != std::string::npos) {
        const Forms* forms = find_verb(std::string_view(lower).substr(hyphen + 1));
        return forms != nullptr ? Irregular{word.substr(0, hyphen + 1), forms} : Irregular{};
    }
    if (listed(no_compounds, lower)) return {};
    for (std::string_view prefix : verb_prefixes) {
        if (lower.size() < prefix.size() + 2 || !lower.starts_with(prefix)) continue;
        const std::string_view base = std::string_view(lower).substr(prefix.size());
        const Forms* forms = find_verb(base);
        if (forms != nullptr && !listed(no_compound_bases, base))
            return {word.substr(0, prefix.size()), forms};
    }
    return {};
}

// A form of an irregular verb, for the word whose verb it is: resell gives resold, Undo gives
// Undid.
std::string irregular_form(std::string_view word, const Irregular& irregular, std::string_view form) {
    if (irregular.front.empty()) return with_case_of(word, form);
    return std::string(irregular.front) + std::string(form);
}

// A final consonant after a single vowel in a word of one syllable: stop, big, run, quit. The "u"
// of "qu" is no vowel.
bool doubles_last_consonant(std::string_view lower) {
    if (listed(doubling_verbs, lower)) return true;
    std::size_t n = lower.size();
    if (n < 3) return false;
    auto vowel_at = [&](std::size_t i) {
        return is_vowel(lower[i]) && !(lower[i] == 'u' && i > 0 && lower[i - 1] == 'q');
    };
    char last = lower[n - 1];
    bool plain_consonant = is_letter(static_cast<unsigned char>(last)) && !is_vowel(last) && last != 'w' &&
                           last != 'x' && last != 'y';
    if (!plain_consonant || !vowel_at(n - 2) || vowel_at(n - 3)) return false;
    int vowel_groups = 0;
    bool in_vowels = false;
    for (std::size_t i = 0; i < n; ++i) {
        bool vowel = vowel_at(i);
        if (vowel && !in_vowels) ++vowel_groups;
        in_vowels = vowel;
    }
    return vowel_groups == 1;
}

bool ends_with(std::string_view word, std::string_view ending) { return word.ends_with(ending); }

bool consonant_before_last(std::string_view word) {
    return word.size() >= 2 && !is_vowel(word[word.size() - 2]);
}

std::string regular_plural(std::string_view word, std::string_view lower) {
    std::string w(word);
    if (ends_with(lower, "man") && !listed(not_man, lower)) return w.substr(0, w.size() - 2) + "en";
    if (ends_with(lower, "y") && consonant_before_last(lower)) return w.substr(0, w.size() - 1) + "ies";
    if (ends_with(lower, "o") && consonant_before_last(lower)) return w + "s";
    if (ends_with(lower, "s") || ends_with(lower, "x") || ends_with(lower, "z") || ends_with(lower, "ch") ||
        ends_with(lower, "sh")) {
        return w + "es";
    }
    return w + "s";
}

// Plural already: shoes, trousers, glasses, degrees, CDs, children, Chinese. A final -s marks a
// plural unless it is -ss, -us or -is, which end singulars (glass, bus, iris).
bool is_plural_already(std::string_view lower) {
    if (listed(plural_forms, lower)) return true;
    if (ends_with(lower, "ese") && !ends_with(lower, "eese") && lower != "diocese") return true;
    if (lower.size() < 3 || !ends_with(lower, "s")) return false;
    if (ends_with(lower, "ss") || ends_with(lower, "us") || ends_with(lower, "is")) return false;
    return !listed(singular_in_s, lower);
}

// Letters in capitals, as an abbreviation or a code is written: HY, FBI, X-RAY.
bool in_capitals(std::string_view word) {
    bool letter = false;
    for (char c : word) {
        if (is_lower(static_cast<unsigned char>(c))) return false;
        letter = letter || is_upper(static_cast<unsigned char>(c));
    }
    return letter;
}

// A pronoun or function word, as it stands or with a capital first letter: He, Everybody; "plug-in"
// is a word of its own. A capital letter alone is a name (type A: type As), but for I.
bool takes_no_plural(std::string_view word) {
    if (word.size() == 1 && is_upper(static_cast<unsigned char>(word[0]))) return word == "I";
    std::string first_lower(word);
    first_lower[0] = static_cast<char>(lower_byte(static_cast<unsigned char>(first_lower[0])));
    return listed(no_plural, first_lower);
}

std::string plural_of_word(std::string_view word) {
    std::string_view part = last_part(word);
    std::string lower = lower_text(part);
    std::string_view front = word.substr(0, word.size() - part.size());
    std::string_view stored = find_pair(irregular_plurals, lower);
    if (!stored.empty()) return std::string(front) + with_case_of(part, stored);
    if (takes_no_plural(word) || is_plural_already(lower)) return std::string(word);
    // HY, FBI: HYs, FBIs, never "Hies".
    if (in_capitals(part)) return std::string(word) + "s";
    return std::string(front) + regular_plural(part, lower);
}

// The -ed form of a word that is not irregular: stayed, carried, liked, stopped, panicked.
std::string regular_past(std::string_view word) {
    std::string lower = lower_text(last_part(word));
    std::string w(word);
    if (ends_with(lower, "e")) return w + "d";
    if (ends_with(lower, "y") && consonant_before_last(lower)) return w.substr(0, w.size() - 1) + "ied";
    if (ends_with(lower, "ic") && lower.size() > 3) return w + "ked";
    if (doubles_last_consonant(lower)) return w + w.back() + "ed";
    return w + "ed";
}

std::string ing_of_word(std::string_view word) {
    std::string lower = lower_text(last_part(word));
    std::string w(word);
    if (lower == "be") return w + "ing";
    if (ends_with(lower, "ie")) return w.substr(0, w.size() - 2) + "ying";
    bool keeps_e = ends_with(lower, "ee") || ends_with(lower, "oe") || ends_with(lower, "ye");
    if (ends_with(lower, "e") && !keeps_e && lower.size() > 1) return w.substr(0, w.size() - 1) + "ing";
    if (ends_with(lower, "ic") && lower.size() > 3) return w + "king";
    const Irregular irregular = find_irregular(word);
    const std::string_view base =
        irregular.forms != nullptr ? irregular.forms->base : std::string_view(lower);
    if (doubles_last_consonant(lower) || doubles_last_consonant(base)) return w + w.back() + "ing";
    return w + "ing";
}

std::string degree_of_word(std::string_view word, std::span<const Pair> table, std::string_view suffix) {
    std::string lower = lower_text(word);
    std::string_view stored = find_pair(table, lower);
    if (!stored.empty()) return with_case_of(word, stored);
    std::string w(word);
    if (ends_with(lower, "e")) return w + std::string(suffix.substr(1));
    if (ends_with(lower, "y") && consonant_before_last(lower))
        return w.substr(0, w.size() - 1) + "i" + std::string(suffix);
    if (doubles_last_consonant(lower)) return w + w.back() + std::string(suffix);
    return w + std::string(suffix);
}

// Determiners that a rule may read as adjectives (該 "the", 每 "every"), which make no adverb:
// "thely" and "everyly" are no words.
constexpr std::string_view no_adverb[] = {
    "the",  "a",   "an",    "this",  "that", "these", "those",     "each",     "every",   "either", "neither",
    "some", "any", "no",    "all",   "both", "such",  "another",   "my",       "your",    "his",    "her",
    "its",  "our", "their", "which", "what", "whose", "whichever", "whatever", "several",
};

std::string adverb_of_word(std::string_view word) {
    std::string lower = lower_text(word);
    if (listed(no_adverb, lower)) return std::string(word);
    std::string_view stored = find_pair(irregular_adverbs, lower);
    if (!stored.empty()) return with_case_of(word, stored);
    std::string w(word);
    if (ends_with(lower, "le") && lower.size() > 2 && !is_vowel(lower[lower.size() - 3])) {
        return w.substr(0, w.size() - 1) + "y";
    }
    if (ends_with(lower, "ll")) return w + "y";
    if (ends_with(lower, "ic")) return w + "ally";
    if (ends_with(lower, "y") && consonant_before_last(lower)) return w.substr(0, w.size() - 1) + "ily";
    return w + "ly";
}

// Empty, or blanks only: no word to inflect and nothing to add a suffix to.
bool is_blank_text(std::string_view text) {
    for (char c : text) {
        if (!is_blank(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The text with its last word replaced by what `inflect` makes of it, or `plain` appended when
// the text does not end with a word.
template <class Inflect>
std::string inflect_last(std::string_view text, std::string_view plain, Inflect inflect) {
    if (is_blank_text(text)) return std::string(text);
    Span word = last_word(text);
    if (word.begin == word.end) return std::string(text) + std::string(plain);
    return std::string(text.substr(0, word.begin)) + inflect(text.substr(word.begin, word.end - word.begin));
}

bool is_adverb_before_verb(std::string_view lower) {
    if (listed(adverbs_before_verbs, lower)) return true;
    return lower.size() >= 4 && ends_with(lower, "ly") && !listed(verbs_in_ly, last_part(lower));
}

// called, seized: a past form already, unlike need, shed or embed.
bool is_past_form(std::string_view lower) {
    return lower.size() >= 5 && ends_with(lower, "ed") && !ends_with(lower, "eed") &&
           !listed(verbs_in_ed, lower);
}

template <class Inflect>
std::string inflect_first(std::string_view text, std::string_view plain, Inflect inflect) {
    if (is_blank_text(text)) return std::string(text);
    const VerbMeaning meaning = verb_of_meaning(text);
    if (!meaning.begins_with_verb) {
        if (meaning.verb_begin == meaning.verb_end) return std::string(text);
        return std::string(text.substr(0, meaning.verb_begin)) +
               inflect(text.substr(meaning.verb_begin, meaning.verb_end - meaning.verb_begin)) +
               std::string(text.substr(meaning.verb_end));
    }
    Span word = first_word(text);
    if (word.begin == word.end) return std::string(text) + std::string(plain);
    return std::string(text.substr(0, word.begin)) + inflect(text.substr(word.begin, word.end - word.begin)) +
           std::string(text.substr(word.end));
}

}  // namespace

// Words before "of" that are no head to take the plural: "all of a sudden", "born of a
// concubine", "out of the question", "most of the day", "south of the Yangtze".
constexpr std::string_view no_head_before_of[] = {
    "all",
    "most",
    "none",
    "one",
    "both",
    "out",
    "born",
    "regardless",
    "because",
    "instead",
    "ahead",
    "north",
    "south",
    "east",
    "west",
};

// Where the head of "X of a Y", "X of an Y" or "X of the Y" ends, before " of": the plural goes
// on X, "phonetic values of a character", "ends of the year", as the article says that Y is one
// thing, which all the Xs share. With no article after the first "of" ("cup of tea", "ministry of
// foreign affairs") English may put the plural on either noun, and the last word keeps it. X is
// only a noun and the words before it: a phrase or clause before "of" ("meat on the back of an
// animal", "top and bottom of a door", "Moye, the name of a sword") and a name ("Ministry of the
// Interior", "Later Liang of the Sixteen Kingdoms") keep the ending on the last word. npos where
// the text is of neither shape.
std::size_t head_before_of(std::string_view noun) {
    const std::size_t of = noun.find(" of ");
    if (of == std::string_view::npos) return of;
    const std::string_view after = noun.substr(of + 4);
    bool article = false;
    for (std::string_view a : {"a ", "an ", "the "}) {
        article = article || (after.starts_with(a) && after.size() > a.size() &&
                              !is_blank(static_cast<unsigned char>(after[a.size()])));
    }
    if (!article) return std::string_view::npos;
    std::string lower;
    for (std::size_t at = 0; at < of;) {
        if (is_blank(static_cast<unsigned char>(noun[at]))) {
            ++at;
            continue;
        }
        const std::size_t begin = at;
        while (at < of && is_plural_letter(noun[at])) ++at;
        if (at == begin || (at < of && !is_blank(static_cast<unsigned char>(noun[at])))) {
            return std::string_view::npos;
        }
        lower = lower_text(noun.substr(begin, at - begin));
        if (listed(no_plural, lower)) return std::string_view::npos;
        if (at == of &&
            (is_upper(static_cast<unsigned char>(noun[begin])) || listed(no_head_before_of, lower))) {
            return std::string_view::npos;
        }
    }
    return lower.empty() ? std::string_view::npos : of;
}

std::string plural(std::string_view noun) {
    if (is_blank_text(noun)) return std::string(noun);
    if (const std::size_t of = head_before_of(noun); of != std::string_view::npos) {
        return plural(noun.substr(0, of)) + std::string(noun.substr(of));
    }
    const Span token = last_token(noun);
    if (token.begin == token.end || !is_letter(static_cast<unsigned char>(noun.back()))) {
        // 3 and a Chinese word left in the English take the plain suffix; a text that ends in a
        // mark (etc., Mr., C++) takes none.
        const bool mark = token.begin != token.end && !is_digit(static_cast<unsigned char>(noun.back()));
        return mark ? std::string(noun) : std::string(noun) + "s";
    }
    // The letters, hyphens and apostrophes at the end; what stands before them in the same token
    // must be of those or digits (3D: 3Ds). A path, an address or a file name (/a/b:/c/d,
    // www.example.com, a.txt) is no word and keeps what the user wrote.
    std::size_t word = noun.size();
    while (word > token.begin && is_plural_letter(noun[word - 1])) --word;
    for (std::size_t at = token.begin; at < word; ++at) {
        if (!is_plural_letter(noun[at]) && !is_digit(static_cast<unsigned char>(noun[at]))) {
            return std::string(noun);
        }
    }
    return std::string(noun.substr(0, word)) + plural_of_word(noun.substr(word));
}

std::string irregular_past(std::string_view verb) {
    const Irregular irregular = find_irregular(verb);
    return irregular.forms != nullptr ? irregular_form(verb, irregular, irregular.forms->past)
                                      : std::string{};
}

VerbMeaning verb_of_meaning(std::string_view meaning) {
    VerbMeaning parts;
    std::size_t at = 0;
    for (bool first = true;; first = false) {
        while (at < meaning.size() && is_blank(static_cast<unsigned char>(meaning[at]))) ++at;
        std::size_t end = at;
        while (end < meaning.size() && !is_blank(static_cast<unsigned char>(meaning[end]))) ++end;
        const std::string lower = lower_text(meaning.substr(at, end - at));
        parts.verb_begin = parts.verb_end = at;
        if (lower.empty() || (first && listed(no_verb_first, lower))) {
            parts.begins_with_verb = false;
            return parts;
        }
        if (is_adverb_before_verb(lower)) {
            parts.begins_with_verb = false;
            parts.negated = parts.negated || (first && meaning.substr(at, end - at) == "not");
            parts.adverbs_end = end;
            at = end;
            continue;
        }
        if (!parts.begins_with_verb && is_past_form(lower)) return parts;
        while (parts.verb_end < end && is_word_letter(meaning[parts.verb_end])) ++parts.verb_end;
        return parts;
    }
}

std::string past_tense(std::string_view verb) {
    const VerbMeaning meaning = verb_of_meaning(verb);
    if (meaning.negated && meaning.verb_begin != meaning.verb_end) {
        // not want, not be subject to: did not want, was not subject to.
        std::size_t lead = 0;
        while (is_blank(static_cast<unsigned char>(verb[lead]))) ++lead;
        const std::string lower =
            lower_text(verb.substr(meaning.verb_begin, meaning.verb_end - meaning.verb_begin));
        const std::string_view front = verb.substr(0, lead),
                               adverbs = verb.substr(lead, meaning.adverbs_end - lead),
                               after = verb.substr(meaning.verb_end);
        if (lower == "be" || lower == "is" || lower == "am" || lower == "are") {
            return std::string(front) + (lower == "are" ? "were " : "was ") + std::string(adverbs) +
                   std::string(after);
        }
        // not can go, not will: could not go, would not; a modal takes no do.
        if (listed(modal_verbs, lower)) {
            const std::string_view modal =
                verb.substr(meaning.verb_begin, meaning.verb_end - meaning.verb_begin);
            const std::string past = irregular_past(modal);
            return std::string(front) + (past.empty() ? std::string(modal) : past) + " " +
                   std::string(adverbs) + std::string(after);
        }
        return std::string(front) + "did " + std::string(verb.substr(lead));
    }
    return inflect_first(verb, "ed", [](std::string_view word) {
        const Irregular irregular = find_irregular(word);
        return irregular.forms != nullptr ? irregular_form(word, irregular, irregular.forms->past)
                                          : regular_past(word);
    });
}

std::string past_participle(std::string_view verb) {
    return inflect_first(verb, "ed", [](std::string_view word) {
        const Irregular irregular = find_irregular(word);
        return irregular.forms != nullptr ? irregular_form(word, irregular, irregular.forms->participle)
                                          : regular_past(word);
    });
}

std::string participle_of_past(std::string_view verb) {
    const Span word = first_word(verb);
    if (word.begin == word.end) return {};
    const std::string_view past = verb.substr(word.begin, word.end - word.begin);
    const std::string_view rest = verb.substr(word.end);
    if (rest.starts_with(" not")) return {};
    const std::string lower = lower_text(past);
    std::string_view participle = lower == "were" ? "been" : "";
    for (const Forms& forms : irregular_verbs) {
        if (participle.empty() && forms.past == lower && forms.participle != forms.past) {
            participle = forms.participle;
        }
    }
    if (participle.empty()) return {};
    return std::string(verb.substr(0, word.begin)) + with_case_of(past, participle) + std::string(rest);
}

std::string ing_form(std::string_view verb) { return inflect_first(verb, "ing", ing_of_word); }

std::string comparative(std::string_view adjective) {
    return inflect_last(
        adjective, "er", [](std::string_view w) { return degree_of_word(w, irregular_comparatives, "er"); });
}

std::string superlative(std::string_view adjective) {
    return inflect_last(adjective, "est", [](std::string_view w) {
        return degree_of_word(w, irregular_superlatives, "est");
    });
}

std::string adverb(std::string_view adjective) { return inflect_last(adjective, "ly", adverb_of_word); }

std::string join_unrepeated(std::string_view front, std::string_view back) {
    auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const std::size_t last_end = front.find_last_not_of(' ');
    const std::size_t first_start = back.find_first_not_of(' ');
    if (last_end != std::string_view::npos && first_start != std::string_view::npos) {
        std::size_t last_start = last_end;
        while (last_start > 0 && is_letter(front[last_start - 1])) --last_start;
        std::size_t first_end = first_start;
        while (first_end < back.size() && is_letter(back[first_end])) ++first_end;
        const std::string_view last = front.substr(last_start, last_end + 1 - last_start);
        const bool whole_last = last_start == 0 || front[last_start - 1] == ' ';
        const bool whole_first = first_end == back.size() || back[first_end] == ' ';
        if (whole_last && whole_first && std::all_of(last.begin(), last.end(), is_letter) &&
            last == back.substr(first_start, first_end - first_start)) {
            return std::string(front) + std::string(back.substr(first_end));
        }
    }
    return std::string(front) + std::string(back);
}

}  // namespace talmo::text
