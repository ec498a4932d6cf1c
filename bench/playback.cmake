# benchmarks of playback/
