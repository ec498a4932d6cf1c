# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD      ?= build
SAN_BUILD  ?= build-san
FUZZ_BUILD ?= build-fuzz
DEB_BUILD  ?= build-deb
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
PREFIX     ?= /usr/local

.PHONY: deps configure build run test stress bench fuzz tidy install deb clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

# Only the program, so the first window comes quickly.
run: configure
	cmake --build $(BUILD) --target tarvelo
	./$(BUILD)/tarvelo

install: configure
	cmake --build $(BUILD) --target tarvelo icon_png
	cmake --install $(BUILD) --prefix $(PREFIX)

# A .deb of the files git tracks, built by dpkg-buildpackage in $(DEB_BUILD).
deb: deps
	rm -rf $(DEB_BUILD) && mkdir -p $(DEB_BUILD)/tarvelo
	git ls-files -z | tar --null -T - -cf - | tar -xf - -C $(DEB_BUILD)/tarvelo
	cd $(DEB_BUILD)/tarvelo && dpkg-buildpackage -b -uc -us
	ls -l $(DEB_BUILD)/*.deb

# Every test runs a second time under AddressSanitizer and UBSan: the core, the
# player, the analysis and the window.
test: build
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELO_SANITIZED=ON -DTARVELO_LYRICS_ONLY=OFF $(CMAKE_FLAGS)
	cmake --build $(SAN_BUILD)
	cd $(BUILD) && ctest --output-on-failure --timeout 300
	cd $(SAN_BUILD) && ctest --output-on-failure --timeout 300

# Longer than a test run should take: saves and embeds killed at random moments.
stress: build
	./$(BUILD)/tests/lyrics/save_kill_test
	./$(BUILD)/tests/tags/embed_kill_test

bench: build
	for b in $(BUILD)/bench/*_bench; do $$b; done

fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DTARVELO_LYRICS_ONLY=ON -DTARVELO_FUZZ=ON
	cmake --build $(FUZZ_BUILD)
	for f in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	  mkdir -p fuzz-corpus/$$(basename $$f); \
	  $$f -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=fuzz-corpus/$$(basename $$f)/ \
	    fuzz-corpus/$$(basename $$f) || exit 1; \
	done

# The precompiled headers' own sources (under CMakeFiles/) are left out.
tidy: build
	run-clang-tidy -quiet -p $(BUILD) '^(?!.*/CMakeFiles/).*/(lyrics|tags|gapless|formats|analysis|playback|app)/'

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(DEB_BUILD)
