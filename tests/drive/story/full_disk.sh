#!/bin/sh
# The story, played on a disk that is full for long stretches, must reach the credits in as many frames as on a good
# disk, and leave on the disk what the game holds (the driver checks that once the disk has room). A notice that
# saving failed, which the player closes, may shift the story a little: within 1 % of the good disk's frames passes.
# Usage: full_disk.sh DRIVER FRAMES_FULL [DRIVER OPTIONS...] story [STORY OPTIONS...]
driver=$1
frames_full=$2
shift 2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

credits_frames() {
  "$driver" "$@" 2>"$log" | sed -n 's/^credits reached after \([0-9]*\) frames$/\1/p'
}

good=$(credits_frames "$@")
full=$(credits_frames "$@" --full-disk-every "$frames_full")
if [ -z "$good" ] || [ -z "$full" ]; then
  echo "no credits: ${good:-none} frames on a good disk, ${full:-none} on a full one"
  tail -n 20 "$log"
  exit 1
fi
echo "credits after $good frames on a good disk, after $full with the disk full every $frames_full frames"
difference=$((full > good ? full - good : good - full))
[ $((difference * 100)) -le "$good" ]
