# benchmarks of app/
