#!/bin/sh
# The story, played on a disk that is full for long stretches, must reach the credits in as many frames as on a good
# disk, and leave on the disk what the game holds (the driver checks that once the disk has room). A notice that
# saving failed, which the player closes, may shift the story a little: within 1 % of the good disk's frames passes.
# Usage: full_disk.sh DRIVER FRAMES_FULL [DRIVER OPTIONS...] story [STORY OPTIONS...]
driver=$1
frames_full=$2
shift 2
out=$(mktemp)
log=$(mktemp)
trap 'rm -f "$out" "$log"' EXIT

# The frames to the credits; nothing, with the driver's last words, when it failed.
credits_frames() {
  if ! "$driver" "$@" >"$out" 2>"$log"; then
    tail -n 20 "$log" >&2
    return
  fi
  sed -n 's/^credits reached after \([0-9]*\) frames$/\1/p' "$out"
}

good=$(credits_frames "$@")
full=$(credits_frames "$@" --full-disk-every "$frames_full")
if [ -z "$good" ] || [ -z "$full" ]; then
  echo "failed: ${good:-no} credits on a good disk, ${full:-no} credits with the disk full every $frames_full frames"
  exit 1
fi
echo "credits after $good frames on a good disk, after $full with the disk full every $frames_full frames"
difference=$((full > good ? full - good : good - full))
[ $((difference * 100)) -le "$good" ]
