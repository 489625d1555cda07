#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from its drawer.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/drawer/drabina
