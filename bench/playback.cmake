# benchmarks of playback/: open-to-playing per format, one position read
add_executable(playback_bench playback_player_bench.cpp)
target_link_libraries(playback_bench PRIVATE playback audio_fixtures benchmark::benchmark)
set_target_properties(playback_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# the song analysis: speed as a multiple of real time, cancel time, peak memory
add_executable(analysis_song_bench analysis_song_bench.cpp)
target_link_libraries(analysis_song_bench PRIVATE playback audio_fixtures benchmark::benchmark)
set_target_properties(analysis_song_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
