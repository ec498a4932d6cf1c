# benchmarks of app/: the window on a 100,000-line sheet, start-up, memory,
# conversion and the preview refresh
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(app_bench
  app_bench_main.cpp
  app_bench_window.cpp
  app_draft_bench.cpp
  app_memory_probe.cpp
  app_preview_bench.cpp
  app_sheet_bench.cpp
  app_startup_bench.cpp
  app_timing_bench.cpp
  app_word_bench.cpp
  app_waveform_bench.cpp
)
target_link_libraries(app_bench PRIVATE tarvelo_app audio_fixtures Qt6::Test benchmark::benchmark)
set_target_properties(app_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
