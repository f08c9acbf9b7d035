#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures how far the form of the answers gives the right one away in the question sources.

For each chapter and for the whole bank it reports:
  - the share of questions, among those whose answers are words, whose right answer is the
    strictly longest of the four, and the share whose right answer is the strictly shortest;
  - how many absolute words (siempre, nunca, solo, ningún, todos...; not the "todo" of
    "sobre todo") the right answers carry and how many the wrong ones carry;
  - how many questions a student who knows nothing gets right by taking the longest answer
    without an absolute word, and how many chapters that passes (half the questions or more);
  - the questions whose right answer is the only option that echoes the stem (repeats one of its
    words: "una reunión de grupo" for "una reunión de 6 a 10 personas..."), which a student
    takes without knowing anything;
  - the questions whose absolute words all stand in false statements (the wrong options, or the
    right one of a question asked in the negative, "¿cuál NO...?"), which a student who knows
    that absolute statements are seldom true strikes out.

Usage: cues.py [--max-longest SHARE] [--max-absolute-gap N] [--max-stem-echo N]
               [--max-absolute-in-false N] capitulo-01.txt ...
With the limits given it exits 1 when the bank exceeds them, so it can guard the build.
"""
import argparse
import math
import re
import sys
import unicodedata

ABSOLUTE_WORDS = re.compile(
    r"\b(siempre|nunca|jam[aá]s|s[oó]lo|solamente|[uú]nicamente|exclusivamente|"
    r"ning[uú]n|ninguno|ninguna|nada|todos|todas|(?<!sobre )todo|toda)\b",
    re.IGNORECASE,
)


# Words too common to tell an option apart when it repeats them from the stem.
FUNCTION_WORDS = set("""
    para como cual cuales este esta estos estas esto ese esos esas tiene tienen entre sobre cuando
    donde porque desde hasta pero sino tambien mas menos muy mismo misma mismos otro otra otros
    otras puede pueden debe deben hace hacen cada segun ante bajo tras durante mediante aunque
    sera sido esta estan estar haber tener llama llamado llamada denomina ejemplo caso siguiente
    siguientes afirmacion afirmaciones cierta correcta falsa mejor principal principales suyo suya
    quien quienes habia habria tanto tanta tantos vez veces ello ella ellos ellas dicho dicha forma
    tipo parte manera
""".split())

# A stem asked in the negative: the right answer is the false statement.
NEGATIVE_STEM = re.compile(r"\b(NO|EXCEPTO|SALVO)\b|\b(falsa|incorrecta)\b")


def folded(word):
    """Lower case without accents (ñ becomes n, which is harmless for comparing stems)."""
    return "".join(c for c in unicodedata.normalize("NFD", word.lower()) if unicodedata.category(c) != "Mn")


def content_stems(text):
    """The first five letters of each word of four letters or more that is not a function word or
    an absolute word: "ampliada" and "ampliado" share "ampli", "objetivos" and "Objetivo" "objet"."""
    stems = set()
    for word in re.findall(r"[^\W\d_]+", text):
        plain = folded(word)
        if len(plain) < 4 or plain in FUNCTION_WORDS or ABSOLUTE_WORDS.fullmatch(word):
            continue
        stems.add(plain[:5])
    return stems


def stem_echo(question, answers, right):
    """The stem's words the right answer repeats when it is the only option that repeats any, else None."""
    stem = content_stems(question)
    echoes = [stem & content_stems(answer) for answer in answers]
    if echoes[right - 1] and not any(e for i, e in enumerate(echoes) if i != right - 1):
        return sorted(echoes[right - 1])
    return None


def absolute_only_in_false(question, answers, right):
    """True when the question's absolute words all stand in false statements: the wrong options,
    or, for a stem asked in the negative, the right one."""
    negative = bool(NEGATIVE_STEM.search(question))
    carriers = {i + 1 for i, answer in enumerate(answers) if ABSOLUTE_WORDS.search(answer)}
    if not carriers:
        return False
    false_options = {right} if negative else {a for a in range(1, len(answers) + 1) if a != right}
    return carriers <= false_options


def read_questions(path):
    """Yields (question, [answers], right) from one chapter source."""
    question, answers, right = None, [], None
    with open(path, encoding="utf-8") as source:
        for raw in source:
            line = raw.rstrip("\n")
            if line.startswith("P:"):
                question, answers = line[2:].strip(), []
            elif len(line) > 1 and line[0] in "1234" and line[1] == ":":
                answers.append(line[2:].strip())
            elif line.startswith("R:"):
                right = int(line[2:].strip())
                yield question, answers, right


def is_numeric(answers):
    """Answers that are figures (a computed result) are not read for length cues."""
    return all(re.search(r"\d", a) for a in answers)


def naive_guess(answers):
    """The guess of a student who knows nothing: the longest answer without an absolute word."""
    candidates = [i for i, a in enumerate(answers) if not ABSOLUTE_WORDS.search(a)] or range(len(answers))
    return max(candidates, key=lambda i: len(answers[i])) + 1


def measure(paths):
    rows = []
    for path in paths:
        worded = longest = shortest = abs_right = abs_wrong = questions = guessed = 0
        for _, answers, right in read_questions(path):
            questions += 1
            guessed += naive_guess(answers) == right
            counts = [len(ABSOLUTE_WORDS.findall(a)) for a in answers]
            abs_right += counts[right - 1]
            abs_wrong += sum(counts) - counts[right - 1]
            if is_numeric(answers):
                continue
            worded += 1
            lengths = [len(a) for a in answers]
            others = lengths[: right - 1] + lengths[right:]
            if lengths[right - 1] > max(others):
                longest += 1
            if lengths[right - 1] < min(others):
                shortest += 1
        rows.append((path, questions, worded, longest, shortest, abs_right, abs_wrong, guessed))
    return rows


POSITIONS = (1, 2, 3, 4)


def least_used(history, allowed, prefer_high=False):
    """Among the allowed positions, one used least often so far; ties to the lowest (or highest)."""
    order = sorted(allowed, reverse=prefer_high)
    return min(order, key=lambda p: history.count(p))


def most_used(history, allowed, prefer_high=False):
    order = sorted(allowed, reverse=prefer_high)
    return max(order, key=lambda p: history.count(p))


def position_strategies():
    """Guessers that see only the keys of the earlier questions of the chapter: name -> guess(history)."""
    strategies = {f"siempre la {p}": (lambda p: lambda history: p)(p) for p in POSITIONS}
    for high in (False, True):
        tie = "mayor" if high else "menor"
        strategies[f"la menos usada (empate: {tie})"] = \
            lambda h, high=high: least_used(h, POSITIONS, high)
        strategies[f"la más usada (empate: {tie})"] = \
            lambda h, high=high: most_used(h, POSITIONS, high)
        strategies[f"evita la anterior, la menos usada (empate: {tie})"] = \
            lambda h, high=high: least_used(h, [p for p in POSITIONS if not h or p != h[-1]], high)
        strategies[f"evita la anterior, la más usada (empate: {tie})"] = \
            lambda h, high=high: most_used(h, [p for p in POSITIONS if not h or p != h[-1]], high)
        strategies[f"evita las dos anteriores, la menos usada (empate: {tie})"] = \
            lambda h, high=high: least_used(h, [p for p in POSITIONS if p not in h[-2:]], high)
        strategies[f"evita las dos anteriores, la más usada (empate: {tie})"] = \
            lambda h, high=high: most_used(h, [p for p in POSITIONS if p not in h[-2:]], high)
    strategies["repite la anterior"] = lambda h: h[-1] if h else 1
    strategies["la siguiente a la anterior"] = lambda h: h[-1] % 4 + 1 if h else 1
    strategies["la previa a la anterior"] = lambda h: (h[-1] - 2) % 4 + 1 if h else 4
    strategies["la opuesta a la anterior"] = lambda h: (h[-1] + 1) % 4 + 1 if h else 1
    return strategies


def chapter_keys(paths):
    return [[right for _, _, right in read_questions(path)] for path in paths]


def strategy_results(keys_by_chapter):
    """name -> (questions right, chapters passed): a chapter passes with half its questions or more."""
    results = {}
    for name, guess in position_strategies().items():
        right = passed = 0
        for keys in keys_by_chapter:
            score = sum(guess(keys[:i]) == key for i, key in enumerate(keys))
            right += score
            passed += score * 2 >= len(keys)
        results[name] = (right, passed)
    return results


def repeats(keys_by_chapter):
    """(repeats, pairs): consecutive questions within a chapter whose keys share a position."""
    pairs = sum(max(len(keys) - 1, 0) for keys in keys_by_chapter)
    same = sum(a == b for keys in keys_by_chapter for a, b in zip(keys, keys[1:]))
    return same, pairs


def chance_range(pairs, probability=0.25, level=0.95):
    """Central range holding `level` of Binomial(pairs, probability): the repeats chance gives."""
    pmf = [math.comb(pairs, k) * probability**k * (1 - probability) ** (pairs - k) for k in range(pairs + 1)]
    tail = (1 - level) / 2
    low, cumulative = 0, 0.0
    while cumulative + pmf[low] < tail:
        cumulative += pmf[low]
        low += 1
    high, cumulative = pairs, 0.0
    while cumulative + pmf[high] < tail:
        cumulative += pmf[high]
        high -= 1
    return low, high


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sources", nargs="+")
    parser.add_argument("--max-longest", type=float, help="highest share of worded questions whose right answer is the longest")
    parser.add_argument("--max-absolute-gap", type=int, help="highest difference between absolute words in wrong and right answers")
    parser.add_argument("--max-strategy-chapters", type=int,
                        help="most chapters any strategy may pass: the longest or shortest answer, the longest "
                             "without an absolute word, or any guess on the keys' positions")
    parser.add_argument("--repeats-within-chance", action="store_true",
                        help="fail when consecutive keys repeat their position more or less often than chance gives")
    parser.add_argument("--max-stem-echo", type=int,
                        help="most questions whose right answer is the only option that repeats a word of the stem")
    parser.add_argument("--max-absolute-in-false", type=int,
                        help="most questions whose absolute words all stand in false statements")
    parser.add_argument("--quiet", action="store_true", help="print only the totals")
    args = parser.parse_args()

    rows = measure(args.sources)
    if not args.quiet:
        print(f"{'fichero':40} preg. palabras más_larga más_corta abs_bien abs_mal adivina")
        for path, questions, worded, longest, shortest, abs_right, abs_wrong, guessed in rows:
            print(f"{path[-40:]:40} {questions:5} {worded:8} {longest:10} {shortest:9} {abs_right:8} {abs_wrong:7} {guessed:7}")
    questions = sum(r[1] for r in rows)
    worded = sum(r[2] for r in rows)
    longest = sum(r[3] for r in rows)
    shortest = sum(r[4] for r in rows)
    abs_right = sum(r[5] for r in rows)
    abs_wrong = sum(r[6] for r in rows)
    passed = sum(1 for r in rows if r[7] * 2 >= r[1])
    share = longest / worded if worded else 0.0
    print(f"TOTAL: {questions} preguntas, {worded} con respuestas de texto; "
          f"la correcta es la más larga en {longest} ({share:.0%}) "
          f"y la más corta en {shortest} ({shortest / worded if worded else 0:.0%}); "
          f"palabras absolutas: {abs_right} en correctas, {abs_wrong} en incorrectas; "
          f"elegir la más larga sin palabra absoluta aprueba {passed} de {len(rows)} capítulos")

    keys_by_chapter = chapter_keys(args.sources)
    strategies = strategy_results(keys_by_chapter)
    if not args.quiet:
        print(f"{'estrategia de posición':58} aciertos capítulos")
        for name, (right, passed_chapters) in strategies.items():
            print(f"{name:58} {right:8} {passed_chapters:9}")
    best = max(strategies.items(), key=lambda item: (item[1][1], item[1][0]))
    same, pairs = repeats(keys_by_chapter)
    low, high = chance_range(pairs) if pairs else (0, 0)
    print(f"POSICIONES: la mejor estrategia («{best[0]}») acierta {best[1][0]} y aprueba {best[1][1]} capítulos; "
          f"la respuesta correcta repite la posición de la anterior en {same} de {pairs} pares "
          f"(el azar da de {low} a {high})")

    form_guesses = {
        "la más larga sin palabra absoluta": naive_guess,
        "la más larga": lambda answers: max(range(len(answers)), key=lambda i: len(answers[i])) + 1,
        "la más corta": lambda answers: min(range(len(answers)), key=lambda i: len(answers[i])) + 1,
    }
    form_passes = {}
    for name, guess in form_guesses.items():
        scores = [(sum(guess(a) == r for _, a, r in read_questions(path)), len(list(read_questions(path))))
                  for path in args.sources]
        form_passes[name] = sum(1 for score, total in scores if score * 2 >= total)

    print("FORMA: " + "; ".join(f"elegir «{name}» aprueba {passed_chapters} capítulos"
                                for name, passed_chapters in form_passes.items()))

    echoed, struck = [], []
    for path in args.sources:
        for number, (question, answers, right) in enumerate(read_questions(path), start=1):
            where = f"{path.rsplit('/', 1)[-1]} pregunta {number}"
            words = stem_echo(question, answers, right)
            if words:
                echoed.append(f"{where} ({', '.join(words)})")
            if absolute_only_in_false(question, answers, right):
                struck.append(where)
    print(f"ENUNCIADO: la correcta es la única que repite palabras del enunciado en {len(echoed)} preguntas; "
          f"las palabras absolutas solo están en afirmaciones falsas en {len(struck)}")
    if not args.quiet:
        for where in echoed:
            print(f"  repite el enunciado: {where}")
        for where in struck:
            print(f"  absoluta solo en falsas: {where}")

    failed = False
    if args.max_stem_echo is not None and len(echoed) > args.max_stem_echo:
        print(f"la correcta es la única que repite el enunciado en {len(echoed)} preguntas "
              f"(límite {args.max_stem_echo}): " + "; ".join(echoed))
        failed = True
    if args.max_absolute_in_false is not None and len(struck) > args.max_absolute_in_false:
        print(f"las palabras absolutas solo están en afirmaciones falsas en {len(struck)} preguntas "
              f"(límite {args.max_absolute_in_false}): " + "; ".join(struck))
        failed = True
    if args.max_strategy_chapters is not None:
        for name, passed_chapters in form_passes.items():
            if passed_chapters > args.max_strategy_chapters:
                print(f"elegir «{name}» aprueba {passed_chapters} capítulos (límite {args.max_strategy_chapters})")
                failed = True
        for name, (_, passed_chapters) in strategies.items():
            if passed_chapters > args.max_strategy_chapters:
                print(f"la estrategia «{name}» aprueba {passed_chapters} capítulos (límite {args.max_strategy_chapters})")
                failed = True
    if args.repeats_within_chance and not low <= same <= high:
        print(f"repeticiones de posición fuera del azar: {same} (el azar da de {low} a {high})")
        failed = True
    if args.max_longest is not None and share > args.max_longest:
        print(f"la respuesta correcta es la más larga en el {share:.0%} de las preguntas (límite {args.max_longest:.0%})")
        failed = True
    if args.max_absolute_gap is not None and abs(abs_wrong - abs_right) > args.max_absolute_gap:
        print(f"palabras absolutas desequilibradas: {abs_right} en correctas, {abs_wrong} en incorrectas")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
