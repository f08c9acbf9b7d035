#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Places the right answer of every question at a position drawn at random, with a fixed seed.

The chapter sources are rewritten in place: for each question, in chapter order and question
order, a position 1 to 4 is drawn; the right answer moves there and the wrong answers keep their
order around it. Nothing else in the files changes. A position drawn for each question on its own
repeats the previous one a quarter of the time and leaves some chapters uneven, as chance does:
keys placed by hand to look random (never twice in a row, each position two or three times) form
a pattern a student can learn from the answers the program shows after each question.

Questions whose answers are all figures keep the ascending order item writers give them, wherever
that leaves the key: their draw is made and set aside, so that the other questions' positions do
not depend on which questions are computed. The draw does not depend on where the keys stand now, so running the script again with the same
seed leaves the files as they are. With --search, seeds from --seed on are tried until the bank
passes the position measures of cues.py (no position strategy passes more than
--max-strategy-chapters chapters, repeats in the middle 80 % of what chance gives); the seed found is
printed and becomes the one to record below.

Usage: place_keys.py [--seed N] [--search] [--max-strategy-chapters N] capitulo-01.txt ...
"""
import argparse
import pathlib
import random
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cues  # noqa: E402

# The seed whose draw the question sources carry: the first from 148 whose draw also keeps the
# length cues of cues.py within their limits.
SEED = 165


def ascending(texts):
    """The answers ordered by the figures they give, the first one first ("1.600" is 1600, "-0,5"
    is -0.5): "15 % y 0,5" comes before "15 % y 2"."""
    def figures(answer):
        return [float(f.replace(".", "").replace(",", ".")) for f in re.findall(r"-?\d[\d.]*(?:,\d+)?", answer)]
    return sorted(texts, key=figures)


def parse(text):
    """The lines of a source and, per question, the indexes of its four answer lines and its R line."""
    lines = text.split("\n")
    questions, answers = [], []
    for i, line in enumerate(lines):
        if line.startswith("P:"):
            answers = []
        elif len(line) > 1 and line[0] in "1234" and line[1] == ":":
            answers.append(i)
        elif line.startswith("R:"):
            if len(answers) != 4:
                raise ValueError(f"línea {i + 1}: la pregunta no tiene cuatro respuestas")
            questions.append((answers, i))
    return lines, questions


def placed(text, draw):
    """The source with each key moved to the position `draw()` gives, in question order."""
    lines, questions = parse(text)
    for answer_lines, right_line in questions:
        right = int(lines[right_line][2:].strip())
        texts = [lines[i][2:].strip() for i in answer_lines]
        key = texts[right - 1]
        position = draw()
        if cues.is_numeric(texts):
            texts = ascending(texts)
            position = texts.index(key) + 1
        else:
            texts.pop(right - 1)
            texts.insert(position - 1, key)
        for number, (i, answer) in enumerate(zip(answer_lines, texts), start=1):
            lines[i] = f"{number}: {answer}"
        lines[right_line] = f"R: {position}"
    return "\n".join(lines)


def place(sources, seed):
    """{path: new text} for the draw of `seed`; the files are not touched."""
    generator = random.Random(seed)
    draw = lambda: generator.randrange(4) + 1  # noqa: E731
    return {path: placed(pathlib.Path(path).read_text(encoding="utf-8"), draw) for path in sources}


def keys_of(texts, sources):
    keys = []
    for path in sources:
        lines, questions = parse(texts[path])
        keys.append([int(lines[r][2:].strip()) for _, r in questions])
    return keys


def acceptable(keys, max_chapters):
    strategies = cues.strategy_results(keys)
    same, pairs = cues.repeats(keys)
    # The middle 80 % of chance, not the 95 % the measure allows: a count at the edge of what
    # chance gives is itself unlikely, and the draw has no reason to sit there.
    low, high = cues.chance_range(pairs, level=0.80)
    return all(passed <= max_chapters for _, passed in strategies.values()) and low <= same <= high


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sources", nargs="+")
    parser.add_argument("--seed", type=int, default=SEED)
    parser.add_argument("--search", action="store_true", help="try seeds from --seed on until the measures pass")
    parser.add_argument("--max-strategy-chapters", type=int, default=2)
    args = parser.parse_args()

    seed = args.seed
    texts = place(args.sources, seed)
    while args.search and not acceptable(keys_of(texts, args.sources), args.max_strategy_chapters):
        seed += 1
        texts = place(args.sources, seed)
    for path, text in texts.items():
        pathlib.Path(path).write_text(text, encoding="utf-8")
    print(f"semilla {seed}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
