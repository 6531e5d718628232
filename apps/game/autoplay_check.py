#!/usr/bin/env python3
"""Reads an autoplay run's report session back from the local server and
checks it: one start, for every level the game printed a performance and a
level record (won or given up as printed), one finish, and no error
record: neither an error report nor a log record of an error, an assertion
or an exception (a clean run logs none).

Environment (run_with_backend.sh's AFTER_GAME): BACKEND_URL, the server in
test mode; GAME_OUTPUT, the game's stdout with its "autoplay:" lines."""
import json
import os
import re
import sys
import time
import urllib.parse
import urllib.request


def fail(message):
    print("autoplay check: " + message, file=sys.stderr)
    sys.exit(1)


def main():
    base = os.environ["BACKEND_URL"]
    session = None
    levels = []
    for _ in range(50):  # the game's output may still be on its way through tee
        with open(os.environ["GAME_OUTPUT"], encoding="utf-8", errors="replace") as output:
            text = output.read()
        found = re.search(r"^autoplay: session (\S+)$", text, re.M)
        if found:
            session = found.group(1)
            levels = re.findall(r"^autoplay: level (\d+) (won|given up)", text, re.M)
            break
        time.sleep(0.1)
    if not session:
        fail("the game printed no session")
    query = urllib.parse.urlencode({"session_guid": session})
    with urllib.request.urlopen(base + "/test/reports?" + query, timeout=30) as reply:
        records = json.load(reply)
    kinds = [record["kind"] for record in records]
    # The game posts each record as it happens, side by side: the server
    # keeps them in their order of arrival, which need not be the order sent.
    if kinds.count("start") != 1 or kinds.count("finish") != 1:
        fail("one start and one finish expected: %d starts, %d finishes" % (kinds.count("start"), kinds.count("finish")))
    completed = [r["fields"] for r in records if r["kind"] == "level_complete"]
    performance = [r for r in records if r["kind"] == "log_performance"]
    if len(completed) != len(levels) or len(performance) != len(levels):
        fail("%d levels played, %d level records and %d performance records" %
             (len(levels), len(completed), len(performance)))
    for (level, result), fields in zip(levels, completed):
        failed = "true" if result == "given up" else "false"
        if fields.get("failed_to_complete") != failed:
            fail("level %s was %s, its record says failed_to_complete %s" %
                 (level, result, fields.get("failed_to_complete")))
    errors = [r for r in records if r["kind"] == "error_record"]
    if errors:
        fail("%d error records in the session, the first: %s" % (len(errors), errors[0]["fields"].get("message", "")[:300]))
    logged = [r["fields"].get("message", "") for r in records
              if r["kind"] == "log_record" and r["fields"].get("type") in ("error", "assert", "exception")]
    if logged:
        fail("%d log records of errors the game logged, the first: %s" % (len(logged), logged[0][:300]))
    print("autoplay check: session %s: start, %d levels with performance and level records, finish, no errors" %
          (session, len(levels)))


if __name__ == "__main__":
    main()
