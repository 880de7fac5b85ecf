#!/usr/bin/env python3
"""Which rules never succeeded over a run of the developer build.

    unreached.py PROGRAM.cpp REACHED [REACHED ...]

PROGRAM.cpp is the program that talmo-rules generated in the developer build's folder; each
REACHED file is what that build wrote under TALMO_REACHED=FILE. Prints the counts, then the
relations none of whose rules ever succeeded (largest first), then, per file, the rules that
never succeeded in relations where others did.
"""
import collections
import re
import sys

relation_line = re.compile(r'^\s*\{"([^"]*)", "([^"]*)", (\d+), \d+u, \d+, (\d+), (\d+), (-?\d+), ')
rule_line = re.compile(r'^\s*\{(\d+), \d+, "((?:[^"\\]|\\.)*)", "([^"]*)", (\d+)\},')


def read_program(path):
    relations, rules = [], []
    section = None
    with open(path, encoding="utf-8", errors="replace") as program:
        for line in program:
            if "program_relations[] = {" in line:
                section = "relations"
            elif "program_rules[] = {" in line:
                section = "rules"
            elif line.startswith("};"):
                section = None
            elif section == "relations":
                match = relation_line.match(line)
                if match:
                    name, module, _, first, count, native = match.groups()
                    relations.append((name, module, int(count), int(native)))
            elif section == "rules":
                match = rule_line.match(line)
                if match:
                    relation, name, file, number = match.groups()
                    rules.append((int(relation), name, file, int(number)))
    return relations, rules


def main():
    # Python drops what is printed to a standard output that is closed.
    if sys.stdout is None:
        sys.exit("%s: standard output is closed" % sys.argv[0])
    if any(arg in ("--help", "-h") for arg in sys.argv[1:]):
        print(__doc__)
        return
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    relations, rules = read_program(sys.argv[1])
    reached = set()
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8", errors="replace") as record:
            for line in record:
                parts = line.rstrip("\n").split("\t")
                if len(parts) == 3:
                    reached.add(parts[2])
    by_relation = collections.defaultdict(list)
    for rule in rules:
        by_relation[rule[0]].append(rule)
    hit = [rule for rule in rules if f"{rule[2]}:{rule[3]}" in reached]
    silent = [index for index, rs in by_relation.items()
              if not any(f"{r[2]}:{r[3]}" in reached for r in rs)]
    print(f"rules {len(rules)}, reached {len(hit)}, relations with rules {len(by_relation)}, "
          f"never succeeding {len(silent)}")
    print("\nrelations that never succeed (rules, module, first rule):")
    for index in sorted(silent, key=lambda i: -len(by_relation[i])):
        name, module, _, _ = relations[index]
        first = by_relation[index][0]
        print(f"  {len(by_relation[index]):4}  {name} ({module})  {first[2]}:{first[3]}")
    print("\nrules never reached in relations that succeed, by file:")
    by_file = collections.defaultdict(list)
    for rule in rules:
        if rule[0] not in silent and f"{rule[2]}:{rule[3]}" not in reached:
            by_file[rule[2]].append(rule)
    for file in sorted(by_file):
        print(f"  {file}")
        for relation, name, _, number in by_file[file]:
            print(f"    {number:5}  {relations[relation][0]}: {name}")


if __name__ == "__main__":
    main()
