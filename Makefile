# make run   builds and starts the program
# make test  builds and passes every test (plain build, sanitizer build, a
#            replay of the fuzz corpora and short fuzz runs from a fixed seed,
#            and the page in a headless browser)
# make fuzz  fuzzes the keys of whole runs for FUZZ_TIME seconds, then the
#            problem file reader for FUZZ_FILE_TIME seconds
# make web  builds the page build-web/transport.html: the program in one file
#            that runs in any browser, from disk or from a web host
# make web-picture  takes the README's picture of the page in the headless
#            browser
# make bench builds the benchmarks (RelWithDebInfo, as the program ships),
#            prints every measurement, ending with one line per problem set,
#            and writes the figures the README quotes to bench/figures.md
PREFIX     ?= /usr/local
BUILD      ?= build
SAN_BUILD  ?= build-asan
FUZZ_BUILD ?= build-fuzz
BENCH_BUILD ?= build-bench
WEB_BUILD  ?= build-web
FUZZ_TIME  ?= 600
FUZZ_FILE_TIME ?= 300
FUZZ_JOBS  ?= 2
FUZZ_FLAGS ?=
JOBS       ?= $(shell nproc)
CMAKE_GEN  := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

.PHONY: all deps bench-deps web-deps build run web web-picture web-test test san fuzz-build fuzz fuzz-merge bench lint format install clean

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

web-deps:
	@tools/install-deps.sh web

# Debian's emscripten with a node of its own finds its JavaScript modules
# (acorn) in Debian's folder only when told.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs

# The smallest code (-Oz): the page's opening is mostly the reading of its one
# file, and the program's own work between two keys is short either way. The
# method's lanes as WebAssembly's own vector instructions (-msimd128, in every
# browser since 2023) rather than spelled out lane by lane: 15 % less code.
web: web-deps
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -msimd128 -DNDEBUG" -DTRANSPORT_TESTS=OFF
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# The page's screens in a real browser held to the screen model at every key
# wait, and the page checked by the Nu Html Checker; the worked solution as a
# page to print, checked, printed to PDF and read back (solution_page.test.mjs).
web-test: web build
	TRANSPORT_PAGE=$(WEB_BUILD)/transport.html PAGE_SCREENS=$(BUILD)/tests/web/page_screens \
	  TRANSPORT=$(BUILD)/transport node --test tests/web/
	java -jar tests/web/node_modules/vnu-jar/build/dist/vnu.jar --errors-only --also-check-css \
	  $(WEB_BUILD)/transport.html

web-picture: web
	node tests/web/take_picture.mjs $(WEB_BUILD)/transport.html doc/page.png doc/page-phone.png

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

test: build san fuzz-build web
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE terminal
	cd $(FUZZ_BUILD) && ctest --output-on-failure
	$(MAKE) --no-print-directory web-test

bench: bench-deps web
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRANSPORT_BENCH=ON -DTRANSPORT_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(EMSCRIPTEN_ENV) cmake -S . -B $(WEB_BUILD) -DTRANSPORT_BENCH=ON
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target minimal_page_html
	bench/run.sh $(BENCH_BUILD) $(WEB_BUILD)/transport.html $(WEB_BUILD)/minimal_page.html

SOURCES = $(shell git ls-files '*.cpp' '*.h')
# Compiled by emscripten only, so not in the native build's compile commands.
WEB_ONLY = src/web/page_main.cpp

# clang-format, cppcheck and clang-tidy must all be clean.
lint: build
	@tools/install-deps.sh lint
	clang-format --dry-run --Werror $(SOURCES)
	cppcheck --enable=warning,style,performance,portability --std=c++20 --inline-suppr \
	  --suppress=useStlAlgorithm --error-exitcode=1 --quiet -I src -I src/method -I src/method/kernel src
	clang-tidy -p $(BUILD) --quiet $(filter-out $(WEB_ONLY),$(filter src/%.cpp,$(SOURCES)))

format:
	clang-format -i $(SOURCES)

install: build
	install -d $(DESTDIR)$(PREFIX)/bin $(DESTDIR)$(PREFIX)/share/man/man1
	install -m 755 $(BUILD)/transport $(DESTDIR)$(PREFIX)/bin/transport
	install -m 644 transport.1 $(DESTDIR)$(PREFIX)/share/man/man1/transport.1

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(WEB_BUILD)
