# make run   builds and starts the program
# make test  builds and passes every test (plain build, sanitizer build, and
#            a replay of the fuzz corpora and short fuzz runs from a fixed seed)
# make fuzz  fuzzes the keys of whole runs for FUZZ_TIME seconds, then the
#            problem file reader for FUZZ_FILE_TIME seconds
# make bench builds the benchmarks (RelWithDebInfo, as the program ships) and
#            prints every measurement, ending with one line per problem set
PREFIX     ?= /usr/local
BUILD      ?= build
SAN_BUILD  ?= build-asan
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
FUZZ_TIME  ?= 600
FUZZ_FILE_TIME ?= 300
FUZZ_JOBS  ?= 2
FUZZ_FLAGS ?=
JOBS       ?= $(shell nproc)
CMAKE_GEN  := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

.PHONY: all deps bench-deps build run test san fuzz-build fuzz fuzz-merge bench lint format install clean

all: build

deps:
	@tools/install-deps.sh

bench-deps:
	@tools/install-deps.sh bench

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/transport

san: deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTRANSPORT_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTRANSPORT_FUZZ=ON -DTRANSPORT_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# New inputs collect in $(FUZZ_BUILD)/corpus and $(FUZZ_BUILD)/file-corpus,
# failing ones in $(FUZZ_BUILD)/artifacts (see tests/fuzz/README.md for
# keeping them).
fuzz: fuzz-build
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/file-corpus $(FUZZ_BUILD)/artifacts
	cd $(FUZZ_BUILD) && ./tests/fuzz/fuzz_keys -fork=$(FUZZ_JOBS) -max_total_time=$(FUZZ_TIME) \
	  -max_len=1024 -timeout=20 -rss_limit_mb=2048 -dict=$(CURDIR)/tests/fuzz/keys.dict \
	  -artifact_prefix=artifacts/ $(FUZZ_FLAGS) corpus $(CURDIR)/tests/fuzz/corpus \
	  $(CURDIR)/tests/fuzz/coverage
	cd $(FUZZ_BUILD) && ./tests/fuzz/fuzz_problem_file -fork=$(FUZZ_JOBS) \
	  -max_total_time=$(FUZZ_FILE_TIME) -max_len=2048 -timeout=20 \
	  -dict=$(CURDIR)/tests/fuzz/problem_file.dict -artifact_prefix=artifacts/ $(FUZZ_FLAGS) \
	  file-corpus $(CURDIR)/tests/fuzz/files

# Merges what make fuzz collected into the committed coverage corpus, keeping
# only inputs that add coverage.
fuzz-merge: fuzz-build
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/tests/fuzz/fuzz_keys -merge=1 -max_len=1024 -timeout=20 \
	  $(CURDIR)/tests/fuzz/coverage $(FUZZ_BUILD)/corpus

test: build san fuzz-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE terminal
	cd $(FUZZ_BUILD) && ctest --output-on-failure

bench: bench-deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRANSPORT_BENCH=ON -DTRANSPORT_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bench/terminal/measure.sh $(BENCH_BUILD)
	./$(BENCH_BUILD)/bench/solution_bench
	./$(BENCH_BUILD)/bench/variants_bench
	./$(BENCH_BUILD)/bench/solver_bench

SOURCES = $(shell git ls-files '*.cpp' '*.h')

# clang-format, cppcheck and clang-tidy must all be clean.
lint: build
	@tools/install-deps.sh lint
	clang-format --dry-run --Werror $(SOURCES)
	cppcheck --enable=warning,style,performance,portability --std=c++20 --inline-suppr \
	  --suppress=useStlAlgorithm --error-exitcode=1 --quiet -I src src
	clang-tidy -p $(BUILD) --quiet $(filter src/%.cpp,$(SOURCES))

format:
	clang-format -i $(SOURCES)

install: build
	install -d $(DESTDIR)$(PREFIX)/bin $(DESTDIR)$(PREFIX)/share/man/man1
	install -m 755 $(BUILD)/transport $(DESTDIR)$(PREFIX)/bin/transport
	install -m 644 transport.1 $(DESTDIR)$(PREFIX)/share/man/man1/transport.1

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
