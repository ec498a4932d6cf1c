# the accuracy of stamps: raw, with the lag taken off, and snapped to onsets;
# false onsets in held sounds, decoded as the app decodes songs
# (needs espeak-ng, sox and gst-launch-1.0 at run time)
add_executable(analysis_onset_accuracy_bench analysis_onset_accuracy_bench.cpp decoded_song.cpp encoded_burst.cpp sustained_sound.cpp)
target_link_libraries(analysis_onset_accuracy_bench PRIVATE analysis lyrics playback audio_fixtures)
set_target_properties(analysis_onset_accuracy_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
