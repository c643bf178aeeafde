#!/usr/bin/env bash
# Lists the project's C++ files.
cd "$(dirname "$0")/.." && find src tests bench -name '*.h' -o -name '*.cpp' | sort
