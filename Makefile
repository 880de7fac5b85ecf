# Everyday commands. Each configures what it needs, so each works from a fresh clone.
BUILD := build
JOBS := $(shell nproc)
CLANG_FORMAT ?= clang-format
CONFIGURE := cmake -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release
# The cross and sanitizer builds reuse the program that the native build generated.
REUSE_PROGRAM = -DTALMO_PROGRAM="$$(cat $(BUILD)/program-source.txt)"
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
CONFIGURE_SANITIZED = cmake -G "Unix Makefiles" -S . -B $(BUILD)/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  $(REUSE_PROGRAM) -DCMAKE_C_FLAGS="$(SANITIZE)" -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE)"
SOURCES = $(shell find engine include lexical parser generation tools tests bench \
            -name '*.cpp' -o -name '*.h' -o -name '*.c' 2>/dev/null)

.PHONY: all test run windows win32-guest linux32 bench bench-binaries bench-compare figures reference compare words fuzz format format-check sanitize tsan hostile clean

all:
	$(CONFIGURE) -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Only what the samples need: the rules' compiler and the library it feeds, the host, and the
# dictionary with its compiler. The tests and benchmarks wait for make all or make test.
run:
	$(CONFIGURE) -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target talmo dictionary
	$(BUILD)/talmo < tools/talmo/samples.txt

# TALMO32.dll for 32-bit and 64-bit Windows; only the library is built there. The tools are
# not, but their folders are configured, so their converter's iconv is declared present.
windows: all
	for arch in win32:i686 win64:x86_64; do \
	  $(CONFIGURE) -S . -B $(BUILD)/$${arch%%:*} -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-$${arch#*:}.cmake \
	    -DTALMO_TESTS=OFF $(REUSE_PROGRAM) && \
	  cmake --build $(BUILD)/$${arch%%:*} -j $(JOBS) --target talmo32 || exit 1; \
	done

# The 32-bit DLL under 32-bit Wine in an emulated Debian i386 guest, built on the first run and
# kept while its packages are unchanged (tests/windows/guest/README.md).
win32-guest: windows
	bash tests/windows/guest/run $(BUILD)

# The host and library for 32-bit x86 Linux, linked statically.
linux32: all
	$(CONFIGURE) -S . -B $(BUILD)/linux32 -DCMAKE_TOOLCHAIN_FILE=cmake/linux-i686.cmake \
	  -DTALMO_TESTS=OFF -DTALMO_STATIC_LIBRARY=ON $(REUSE_PROGRAM)
	cmake --build $(BUILD)/linux32 -j $(JOBS) --target talmo

# Every benchmark program: talmo-bench (the bare machine) and bench/<area>/ making
# talmo-bench-<area>; then the engine on a file of sentences (make bench SENTENCES=FILE).
SENTENCES ?= bench/sentences/sentences.txt
bench: all
	for program in $(BUILD)/talmo-bench $$(find $(BUILD)/bench -type f -executable -name 'talmo-bench-*' | sort); do \
	  $$program || exit 1; \
	done
	$(BUILD)/talmo-sentences $(SENTENCES)

# Whole binary files (a shell, the C library, libtalmo32.so, or BINARIES) through the talmo host
# in modes b and 0: processor time, peak resident memory and seconds a megabyte, as a table.
bench-binaries: all
	bench/binaries --build $(BUILD) $(BINARIES)

# This build against another on one file, in one run: each build's talmo-sentences in turn on one
# pinned core, ROUNDS rounds, then the instructions a line of each under callgrind
# (make bench-compare BASE=../other/build SENTENCES=FILE).
ROUNDS ?= 7
bench-compare: all
	$(if $(BASE),,$(error name the build to compare with: make bench-compare BASE=DIR))
	bench/sentences/compare --rounds $(ROUNDS) --instructions $(BASE) $(BUILD) $(SENTENCES)

# Every figure that docs/performance.md gives of today's engine, from this build and the reference
# build, on the project's own sentence files and the binary files that bench/binaries takes by
# default; FIGURES names others (make figures FIGURES="--binary /bin/ls FILE..."; bench/figures
# says what it measures).
figures: reference
	bench/figures --reference $(BUILD)/reference $(FIGURES)

# The reference build: the rules compiled and run without the speed-ups.
reference: all
	$(CONFIGURE) -S . -B $(BUILD)/reference -DTALMO_REFERENCE=ON
	cmake --build $(BUILD)/reference -j $(JOBS) --target talmo-sentences dictionary

# The reference build must give the same English as this one, with the clock stopped so that
# every full analysis runs to its end. Both read the starter dictionary alone, whatever user
# dictionary lies beside it.
COMPARED ?= bench/sentences/sentences.txt tools/talmo/samples.txt
compare: reference
	mkdir -p $(BUILD)/starter && ln -sfn ../cedict.ext $(BUILD)/starter/cedict.ext
	for file in $(COMPARED); do \
	  $(BUILD)/talmo-sentences --english --stopped-clock --dict $(BUILD)/starter $$file > $(BUILD)/compared.txt && \
	  $(BUILD)/reference/talmo-sentences --english --stopped-clock --dict $(BUILD)/starter $$file \
	    > $(BUILD)/reference/compared.txt && \
	  diff $(BUILD)/reference/compared.txt $(BUILD)/compared.txt && echo "$$file: the same English" || exit 1; \
	done

# Every word of the dictionary that has English, each alone, in modes b and 0 with the clock
# stopped: lists the words that give none, and fails when there is one. A few seconds a mode.
words: all
	for mode in b 0; do $(BUILD)/talmo-sentences --words --stopped-clock --mode $$mode || exit 1; done

# The libFuzzer targets under ASan and UBSan, FUZZ_SECONDS each (make fuzz FUZZ_SECONDS=1200);
# FUZZ_SECONDS=0 runs each over its kept seeds only. Their corpora grow in build/fuzz/corpus;
# what crashes or takes over 10 seconds lands in build/fuzz/findings. The translation targets
# try lengths up to FUZZ_SENTENCE_BYTES from the start, rather than growing them slowly from
# the shortest, and the raw one takes the words that rule heads name as its dictionary. The
# term-file targets, one reading the bytes as they are and one that first mends their size and
# checksum, start from small term files that the fuzz build makes as well as from the kept seeds.
FUZZ_SECONDS ?= 60
FUZZ_SENTENCE_BYTES ?= 256
FUZZ_LENGTH = $(if $(filter 0,$(FUZZ_SECONDS)),-runs=0,-max_total_time=$(FUZZ_SECONDS))
FUZZ_FLAGS := -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer
fuzz: all
	cmake -G "Unix Makefiles" -S . -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo $(REUSE_PROGRAM) \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTALMO_FUZZ=ON -DTALMO_TESTS=OFF \
	  -DCMAKE_C_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(BUILD)/fuzz -j $(JOBS) --target dictionary \
	  talmo-fuzz-term_file talmo-fuzz-term_file_mended talmo-fuzz-term-file-seeds \
	  talmo-fuzz-dictionary_source talmo-fuzz-translation talmo-fuzz-words
	$(BUILD)/tests/hostile/talmo-hostile-lines fuzz-dictionary > $(BUILD)/fuzz/grammar-words.dict
	for target in term_file term_file_mended dictionary_source translation words; do \
	  seeds=tests/fuzz/seeds/$$target; \
	  case $$target in \
	    translation) settings="-len_control=0 -max_len=$(FUZZ_SENTENCE_BYTES) -dict=$(BUILD)/fuzz/grammar-words.dict";; \
	    words) settings="-len_control=0 -max_len=$(FUZZ_SENTENCE_BYTES)";; \
	    term_file*) settings="-max_len=4096"; seeds="$$seeds $(BUILD)/fuzz/tests/fuzz/seeds/term_file";; \
	    *) settings="-max_len=4096";; \
	  esac; \
	  mkdir -p $(BUILD)/fuzz/corpus/$$target $(BUILD)/fuzz/findings/$$target && \
	  $(BUILD)/fuzz/tests/fuzz/talmo-fuzz-$$target $(BUILD)/fuzz/corpus/$$target $$seeds \
	    $(FUZZ_LENGTH) -timeout=10 -rss_limit_mb=4096 $$settings \
	    -artifact_prefix=$(BUILD)/fuzz/findings/$$target/ -print_final_stats=1 || exit 1; \
	done

format:
	$(CLANG_FORMAT) -i $(SOURCES)

format-check:
	$(CLANG_FORMAT) --dry-run --Werror $(SOURCES)

sanitize: all
	$(CONFIGURE_SANITIZED) -DTALMO_LONG_TESTS=OFF
	cmake --build $(BUILD)/asan -j $(JOBS)
	ctest --test-dir $(BUILD)/asan --output-on-failure -j $(JOBS)

# Threads calling the exports at once, under ThreadSanitizer (the sanitizer build runs the same
# test under ASan and UBSan).
TSAN := -fsanitize=thread -fno-omit-frame-pointer
tsan: all
	cmake -G "Unix Makefiles" -S . -B $(BUILD)/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo $(REUSE_PROGRAM) \
	  -DCMAKE_C_FLAGS="$(TSAN)" -DCMAKE_CXX_FLAGS="$(TSAN)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(TSAN)" -DCMAKE_SHARED_LINKER_FLAGS="$(TSAN)"
	cmake --build $(BUILD)/tsan -j $(JOBS) --target dictionary talmo-tests-threads
	ctest --test-dir $(BUILD)/tsan --output-on-failure -L threads

# Input no user means, through the exports: the long cases under ASan and UBSan in the sanitizer
# build (after make sanitize only the test registration changes), then 100,000 translations in one
# process of the plain build, whose peak resident memory must not grow. Then the hostile lines
# made from the grammar (and drawn from it by a fixed sequence), ASCII as pasted from a shell, nouns
# of the dictionary joined by 的 and climbed toward the slowest, the printable text of a few
# binary files of this machine, and lines only of words with English (names, numerals, ASCII
# among idioms, backslashes, chains of 所 被 為 給 讓, dialogue up to 64 KB) climbed toward the
# most calls of the lexical stage and the most memory, each in modes b and 0 as the talmo
# host translates it, in a process of its own, HOSTILE_JOBS at a time,
# stopped once it has had the processor for HOSTILE_TIMEOUT_B or HOSTILE_TIMEOUT_0 seconds: the
# lines over the time they should end in, and the slowest with the relations their calls were
# made inside, as the trace build counts them; and how the machine's calls grow over the runs of
# equal words, in mode 0 and in mode b with the clock stopped (every pair of lengths in
# $(BUILD)/hostile-growth.tsv). Their times fail nothing; a crash does, and so does a line that
# holds words with English and gets none.
HOSTILE_JOBS ?= $(shell echo $$(( $(JOBS) / 2 + 1 )))
HOSTILE_TIMEOUT_B ?= 6
HOSTILE_TIMEOUT_0 ?= 2
hostile: all
	$(CONFIGURE_SANITIZED) -DTALMO_LONG_TESTS=ON
	cmake --build $(BUILD)/asan -j $(JOBS) --target dictionary talmo-tests-hostile talmo-tests-hostile-input
	ctest --test-dir $(BUILD)/asan --output-on-failure -j $(JOBS) -L hostile
	$(BUILD)/tests/hostile/talmo-hostile-memory 100000
	$(CONFIGURE) -S . -B $(BUILD)/trace -DTALMO_TRACE=ON
	cmake --build $(BUILD)/trace -j $(JOBS) --target talmo-hostile-lines
	$(BUILD)/tests/hostile/talmo-hostile-lines generate --jobs $(HOSTILE_JOBS) > $(BUILD)/hostile-lines.txt
	$(BUILD)/tests/hostile/talmo-hostile-lines run --jobs $(HOSTILE_JOBS) --timeout-b $(HOSTILE_TIMEOUT_B) \
	  --timeout-0 $(HOSTILE_TIMEOUT_0) --profiler $(BUILD)/trace/tests/hostile/talmo-hostile-lines \
	  --profile-seconds 10 --times $(BUILD)/hostile-times.tsv --growth $(BUILD)/hostile-growth.tsv \
	  $(BUILD)/hostile-lines.txt

clean:
	rm -rf $(BUILD)
