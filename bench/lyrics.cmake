# benchmarks of lyrics/: loading, tag removal, retiming and saving on sheets up to 100,000 lines
add_executable(lyrics_bench
  lyrics_file_bench.cpp
  lyrics_tags_bench.cpp
  lyrics_timing_bench.cpp
  lyrics_word_bench.cpp
)
target_link_libraries(lyrics_bench PRIVATE lyrics benchmark::benchmark benchmark::benchmark_main)
set_target_properties(lyrics_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
