# benchmarks of lyrics/
