#!/bin/sh
# Runs a test in a private mount namespace, so that the cards it mounts are
# seen by nobody else and vanish with it. Without root the test runs as it
# is and skips what needs mounts.
if [ "$(id -u)" = 0 ] && unshare -m --propagation private true 2>/dev/null; then
  exec unshare -m --propagation private "$@"
fi
exec "$@"
