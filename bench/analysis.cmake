# the accuracy of stamps: raw, with the lag taken off, and snapped to onsets
# (needs espeak-ng and sox at run time, as the tests' fixtures need GStreamer)
add_executable(analysis_onset_accuracy_bench analysis_onset_accuracy_bench.cpp)
target_link_libraries(analysis_onset_accuracy_bench PRIVATE analysis lyrics)
set_target_properties(analysis_onset_accuracy_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
