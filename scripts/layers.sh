#!/bin/sh
# Prints the include graph of the game's folders (an arrow for each folder that includes a
# header of another), then their order from top to bottom. Fails when two folders include
# each other, directly or round a loop, or when anything includes a header of app/.
cd "$(dirname "$0")/.."
FOLDERS="app menus world story enemies player render sound core platform"
edges=$(for d in $FOLDERS; do
  find "$d" -name '*.cpp' -o -name '*.h' | while read -r f; do
    grep -h '^#include "' "$f" | sed 's|#include "\([a-z_]*\)/.*|\1|' | while read -r to; do
      case " $FOLDERS " in *" $to "*) [ "$to" != "$d" ] && echo "$d $to" ;; esac
    done
  done
done | sort -u)
echo "$edges" | sed 's/ / -> /'
status=0
if echo "$edges" | awk '$2 == "app"' | grep -q .; then
  echo "a folder includes a header of app/" >&2
  status=1
fi
order=$( (echo "$edges"; for d in $FOLDERS; do echo "$d $d"; done) | tsort 2>/tmp/layers.$$) || true
if [ -s /tmp/layers.$$ ]; then
  cat /tmp/layers.$$ >&2
  echo "the folders include each other round a loop" >&2
  status=1
fi
rm -f /tmp/layers.$$
echo "top to bottom:" $order
exit $status
