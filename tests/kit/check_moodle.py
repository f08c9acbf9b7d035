#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Moodle files of vendora-cli checked by parsers that are not the program's: Python's own XML
parser for the XML files, and a GIFT reader written here from the format's documentation. The
texts read back must be the question bank's texts as `vendora-cli quiz N --json` gives them."""
import html
import json
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

CLI = sys.argv[1]
EXERCISES = {"demand": 4, "breakeven": 3, "sampling": 1, "crosstab": 4, "positioning": 2,
             "transport": 1, "mediaplan": 2}


def run(*args):
    return subprocess.run([CLI, *args], check=True, capture_output=True, text=True).stdout


def paragraph(text):
    assert text.startswith("<p>") and text.endswith("</p>"), text
    return html.unescape(text[3:-4])


def bank():
    return {c: json.loads(run("quiz", str(c), "--json")) for c in range(1, 23)}


def check_xml_questions(chapters):
    root = ET.fromstring(run("moodle", "questions"))
    assert root.tag == "quiz"
    category = None
    count = 0
    for question in root:
        if question.get("type") == "category":
            category = question.find("category/text").text
            continue
        assert question.get("type") == "multichoice"
        name = question.find("name/text").text
        ch, q = (int(x) for x in name.split("."))
        assert category.startswith("$course$/Vendora/Capítulo %02d. " % ch), category
        expected = chapters[ch]["questions"][q - 1]
        assert paragraph(question.find("questiontext/text").text) == expected["text"], name
        assert question.find("single").text == "true"
        assert question.find("shuffleanswers").text == "1"
        answers = question.findall("answer")
        assert [paragraph(a.find("text").text) for a in answers] == expected["answers"], name
        assert [a.get("fraction") for a in answers].count("100") == 1
        assert answers[expected["right"] - 1].get("fraction") == "100", name
        count += 1
    assert count == 220, count
    some = ET.fromstring(run("moodle", "questions", "--chapters", "2,4-5"))
    assert [c.find("category/text").text[:29] for c in some if c.get("type") == "category"] == [
        "$course$/Vendora/Capítulo 02.", "$course$/Vendora/Capítulo 04.", "$course$/Vendora/Capítulo 05."]


def gift_unescape(text):
    return html.unescape(re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), text)).strip()


def gift_questions(gift):
    """Splits on unescaped specials, as Moodle's GIFT importer reads them."""
    questions = []
    for match in re.finditer(r"::((?:[^:\\]|\\.)*)::(\[html\])?((?:[^{\\]|\\.)*)\{((?:[^}\\]|\\.)*)\}", gift, re.S):
        name, _, text, body = match.groups()
        body = re.split(r"(?<!\\)####", body)[0]
        parts = re.findall(r"([=~])((?:[^=~\\]|\\.)*)", body, re.S)
        questions.append((name, gift_unescape(text), [gift_unescape(p) for _, p in parts],
                          [k for k, _ in parts].index("=") + 1))
    return questions


def check_gift(chapters):
    gift = run("moodle", "questions", "--format", "gift")
    assert gift.count("$CATEGORY: $course$/Vendora/Capítulo ") == 22
    questions = gift_questions(gift)
    assert len(questions) == 220, len(questions)
    for name, text, answers, right in questions:
        ch, q = (int(x) for x in name.split("."))
        expected = chapters[ch]["questions"][q - 1]
        assert text == expected["text"], (name, text)
        assert answers == expected["answers"], (name, answers)
        assert right == expected["right"], name


def check_glossary():
    root = ET.fromstring(run("moodle", "glossary"))
    entries = root.findall("INFO/ENTRIES/ENTRY")
    assert len(entries) > 100
    concepts = [e.find("CONCEPT").text for e in entries]
    assert len(set(concepts)) == len(concepts)
    for entry in entries:
        assert entry.find("FORMAT").text == "1"
        assert paragraph(entry.find("DEFINITION").text)


def check_cases():
    for exercise, graded in EXERCISES.items():
        root = ET.fromstring(run("moodle", "cases", exercise, "--versions", "3", "--seed", "5"))
        questions = [q for q in root if q.get("type") == "cloze"]
        assert len(questions) == 3, exercise
        for question in questions:
            text = question.find("questiontext/text").text
            answers = re.findall(r"\{1:NUMERICAL:=(-?[0-9.e+-]+):([0-9.e+-]+)\}", text)
            assert len(answers) == graded, (exercise, text)
            for value, tolerance in answers:
                float(value), float(tolerance)
            assert question.find("generalfeedback/text").text.startswith("<pre>")


chapters = bank()
check_xml_questions(chapters)
check_gift(chapters)
check_glossary()
check_cases()
print("Moodle files parsed and read back")
