#include "engine/notation/description.h"

namespace talmo::notation {

// Built at the first call, so it is ready even for callers that run during static initialization.
Description& Description::current() {
    static Description description;
    return description;
}

// The order fixes the reserved handles: term 0 is anonymous_term, step 0 commit_step and step 1
// fail_step. They must go in before anything else.
Description::Description() {
    TermNode anonymous;
    anonymous.kind = TermKind::anonymous;
    anonymous.type = t_integer;
    terms.push_back(anonymous);
    StepNode step;
    step.kind = StepKind::commit;
    steps.push_back(step);
    step.kind = StepKind::fail;
    steps.push_back(step);
}

std::uint32_t Description::add_term(TermNode node) {
    terms.push_back(std::move(node));
    return static_cast<std::uint32_t>(terms.size() - 1);
}

std::uint32_t Description::add_step(StepNode node) {
    steps.push_back(node);
    return static_cast<std::uint32_t>(steps.size() - 1);
}

std::uint32_t Description::new_variable(TypeId type) {
    variables.push_back({type});
    return static_cast<std::uint32_t>(variables.size() - 1);
}

// The key is the declaration's address, not its name. A later call with the same address returns
// the first id and ignores the other arguments.
std::uint32_t Description::relation_id(const void* declaration, const char* name, const Module& module,
                                       std::vector<TypeId> types, std::vector<Flow> flows, bool native) {
    auto found = relation_index_.find(declaration);
    if (found != relation_index_.end()) return found->second;
    RelationDecl relation;
    relation.name = name;
    relation.module = module.name;
    relation.types = std::move(types);
    relation.flows = std::move(flows);
    relation.native = native;
    // A native relation needs no rules to count as defined; others start out undefined.
    relation.defined = native;
    auto named = unused_stand_ins.find(declaration);
    if (named != unused_stand_ins.end()) {
        relation.stand_ins = std::move(named->second.second);
        unused_stand_ins.erase(named);
    }
    relations.push_back(std::move(relation));
    auto id = static_cast<std::uint32_t>(relations.size() - 1);
    relation_index_.emplace(declaration, id);
    return id;
}

// A relation already numbered takes the naming at once; otherwise it is parked, and no id is used
// up.
void Description::name_stand_in(const void* declaration, const char* name, StandInDecl naming) {
    auto found = relation_index_.find(declaration);
    if (found != relation_index_.end()) {
        relations[found->second].stand_ins.push_back(std::move(naming));
        return;
    }
    auto& unused = unused_stand_ins[declaration];
    unused.first = name;
    unused.second.push_back(std::move(naming));
}

}  // namespace talmo::notation
