#!/usr/bin/python3
"""Batch speed benchmark: brimvale-cli against vipsthumbnail, GraphicsMagick, ImageMagick and Pillow.

Every tool converts the same folder to width 1024 (JPEG quality 75; PNG stays PNG). The tools run side by
side in rounds, the order rotated each round; the table shows medians over the rounds of wall time, CPU
time (user + system) and peak memory (largest resident set), the median of the per-round ratio of wall
time to vipsthumbnail's, and the mean SSIM of each tool's outputs against a reference made at full
resolution with Lanczos 3 (luminance, 11x11 Gaussian window).

A second table per corpus sets bytes against look for brimvale-cli, vipsthumbnail and ImageMagick: the
outputs' bytes with metadata left out (a JPEG's APPn and comment blocks, a PNG's ancillary chunks but
transparency), their ratio to vipsthumbnail's, and butteraugli's distance from the same lossless
reference (mean over the pictures of each one's largest distance; lower looks closer; 1.0 is about the
edge of a visible difference), on the real photos only (by default): butteraugli takes about ten seconds
a picture of 1024 pixels. Luma SSIM judges the resizer more than the encoder, so it is no verdict on
bytes.

With --window, the main window's batch (brimvale-windowbatch: the real window on the offscreen platform,
Folder and Convert clicked) and brimvale-cli convert the camera corpus in alternating rounds, so a load
from elsewhere on the machine hits both alike. The window's time runs from the Convert click to the
results window; the command line's is its whole run. Printed: the medians and the median of the
per-round ratio window / command line.
"""

import argparse
import concurrent.futures
import os
import shutil
import statistics
import subprocess
import sys
import time

import numpy as np
from PIL import Image

BACKGROUNDS = "/usr/share/backgrounds/mate"
WIDTH = 1024
QUALITY = 75

PILLOW_SCRIPT = r"""
import os, sys
from PIL import Image
out = sys.argv[1]
for path in sys.argv[2:]:
    im = Image.open(path)
    w, h = im.size
    th = max(1, round(h * %(width)d / w))
    if im.format == "JPEG":
        im.draft("RGB", (%(width)d, th))  # shrink-on-load: a DCT scale that stays above the target
    im = im.resize((%(width)d, th), Image.LANCZOS)
    name = os.path.join(out, os.path.basename(path))
    if name.lower().endswith((".jpg", ".jpeg")):
        im.save(name, quality=%(quality)d)
    else:
        im.save(name)
""" % {"width": WIDTH, "quality": QUALITY}


def run(command, quiet=True):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL if quiet else None)


def photos():
    found = []
    for folder, _, names in os.walk(BACKGROUNDS):
        found += [os.path.join(folder, n) for n in names if n.lower().endswith(".jpg")]
    return sorted(found)


def build_corpora(work):
    """The real photos as they are; 40 camera-like 4000x3000 JPEGs at quality 90; 20 PNGs of 2-8 MP."""
    sources = photos()
    corpora = {}
    real = os.path.join(work, "photos")
    if not os.path.isdir(real):
        os.makedirs(real)
        for path in sources:
            shutil.copy(path, real)
    corpora["photos"] = real

    camera = os.path.join(work, "camera")
    if not os.path.isdir(camera):
        os.makedirs(camera + ".tmp")
        for i in range(40):
            source = sources[i % len(sources)]
            base = os.path.join(camera + ".tmp", "base.v")
            run(["vips", "thumbnail", source, base, "4000", "--height", "3000", "--crop", "centre"])
            if i >= len(sources):  # vary the repeats: mirrored, then upside down
                turned = os.path.join(camera + ".tmp", "turned.v")
                run(["vips", "flip" if i < 2 * len(sources) else "rot", base, turned,
                     "horizontal" if i < 2 * len(sources) else "d180"])
                os.replace(turned, base)
            # Sensor-like grain, so the files compress like camera pictures rather than smooth enlargements.
            noise = os.path.join(camera + ".tmp", "noise.v")
            grainy = os.path.join(camera + ".tmp", "grainy.v")
            run(["vips", "gaussnoise", noise, "4000", "3000", "--sigma", "3", "--mean", "0"])
            run(["vips", "add", base, noise, grainy])
            run(["vips", "cast", grainy, os.path.join(camera + ".tmp", "IMG_%04d.jpg[Q=90]" % (i + 1)), "uchar"])
        for scratch in ("base.v", "noise.v", "grainy.v"):
            os.remove(os.path.join(camera + ".tmp", scratch))
        os.rename(camera + ".tmp", camera)
    corpora["camera"] = camera

    pngs = os.path.join(work, "png")
    if not os.path.isdir(pngs):
        os.makedirs(pngs + ".tmp")
        for i in range(20):
            megapixels = 2 + 6 * i / 19
            width = round((megapixels * 1e6 * 1.5) ** 0.5)
            height = round(width / 1.5)
            run(["vips", "thumbnail", sources[i % len(sources)],
                 os.path.join(pngs + ".tmp", "art_%02d.png" % (i + 1)),
                 str(width), "--height", str(height), "--crop", "centre"])
        os.rename(pngs + ".tmp", pngs)
    corpora["png"] = pngs

    # Flat-colour art and gradients with transparency: the desktop backgrounds that carry an alpha
    # channel, scaled and cropped to 2-8 MP (repeats mirrored).
    arts = os.path.join(work, "alpha")
    if not os.path.isdir(arts):
        os.makedirs(arts + ".tmp")
        sources = transparent_backgrounds()
        for i in range(20):
            megapixels = 2 + 6 * i / 19
            width = round((megapixels * 1e6 * 1.5) ** 0.5)
            height = round(width / 1.5)
            name = os.path.join(arts + ".tmp", "alpha_%02d.png" % (i + 1))
            if i < len(sources):
                run(["vips", "thumbnail", sources[i], name, str(width), "--height", str(height),
                     "--crop", "centre"])
            else:
                base = os.path.join(arts + ".tmp", "base.v")
                run(["vips", "thumbnail", sources[i % len(sources)], base, str(width), "--height", str(height),
                     "--crop", "centre"])
                run(["vips", "flip", base, name, "horizontal" if i < 2 * len(sources) else "vertical"])
                os.remove(base)
        os.rename(arts + ".tmp", arts)
    corpora["alpha"] = arts
    return corpora


def transparent_backgrounds():
    """The PNGs among the backgrounds with an alpha channel (RGBA)."""
    found = []
    for folder, _, names in os.walk(BACKGROUNDS):
        for name in names:
            path = os.path.join(folder, name)
            if name.lower().endswith(".png"):
                with Image.open(path) as image:
                    if image.mode == "RGBA":
                        found.append(path)
    return sorted(found)


def tool_commands(cli, settings, corpus, out):
    files = sorted(os.path.join(corpus, n) for n in os.listdir(corpus))
    png = files[0].lower().endswith(".png")
    ext = ".png" if png else ".jpg"
    quality = [] if png else ["-quality", str(QUALITY)]
    ours = [cli, "--settings", settings, "--width", str(WIDTH), "--keep-aspect", "--new",
            "--quality", str(QUALITY), "--out", out, corpus]
    palette = {"brimvale-cli --png-palette": ours[:1] + ["--png-palette"] + ours[1:]} if png else {}
    return {
        "brimvale-cli": ours,
        **palette,
        "vipsthumbnail": ["vipsthumbnail", "-s", "%dx" % WIDTH,
                          "-o", os.path.join(out, "%s" + ext + ("" if png else "[Q=%d]" % QUALITY))] + files,
        # gm joins the output folder and the input path as given, so it gets bare names (run in the corpus).
        "gm mogrify": ["gm", "mogrify", "-output-directory", out, "-resize", "%dx" % WIDTH] + quality +
                      [os.path.basename(f) for f in files],
        "magick mogrify": ["mogrify", "-path", out, "-resize", "%dx" % WIDTH] + quality + files,
        "pillow": ["/usr/bin/python3", "-c", PILLOW_SCRIPT, out] + files,
    }


def measure(command, out, corpus, printed=None, env=None):
    """Wall time, CPU time and peak resident memory (MB) of one run.

    GNU time starts the tool from its own small process and reports the tool's peak; measuring the
    child of this script directly would count this script's memory too (the peak survives exec).
    With `printed` (a list), the tool's standard output is appended to it.
    """
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    report = os.path.join(os.path.dirname(out), "time.txt")
    with open(os.path.join(os.path.dirname(out), "stderr.txt"), "w+b") as errors, \
            open(os.path.join(os.path.dirname(out), "stdout.txt"), "w+b") as output:
        start = time.monotonic()
        code = subprocess.call(["/usr/bin/time", "-o", report, "-f", "%U %S %M"] + command,
                               stdout=output if printed is not None else subprocess.DEVNULL, stderr=errors,
                               cwd=corpus if command[0] == "gm" else None, env=env)
        wall = time.monotonic() - start
        if code != 0:
            errors.seek(0)
            sys.exit("%s failed (%d): %s" % (command[0], code, errors.read().decode(errors="replace")))
        if printed is not None:
            output.seek(0)
            printed.append(output.read().decode(errors="replace"))
    with open(report) as f:
        user, system, peak_kb = f.read().split()[-3:]
    return wall, float(user) + float(system), int(peak_kb) / 1024.0


def luminance(path, size=None):
    image = opaque(Image.open(path))
    if size and image.size != size:
        image = image.crop((0, 0, min(size[0], image.size[0]), min(size[1], image.size[1])))
    rgb = np.asarray(image, dtype=np.float64)
    return rgb[..., 0] * 0.299 + rgb[..., 1] * 0.587 + rgb[..., 2] * 0.114


def blur(x):
    taps = np.exp(-((np.arange(11) - 5) ** 2) / (2 * 1.5 ** 2))
    taps /= taps.sum()
    rows = sum(taps[i] * x[i:x.shape[0] - 10 + i, :] for i in range(11))
    return sum(taps[i] * rows[:, i:rows.shape[1] - 10 + i] for i in range(11))


def ssim(a, b):
    h, w = min(a.shape[0], b.shape[0]), min(a.shape[1], b.shape[1])
    a, b = a[:h, :w], b[:h, :w]
    c1, c2 = (0.01 * 255) ** 2, (0.03 * 255) ** 2
    ma, mb = blur(a), blur(b)
    va, vb, cov = blur(a * a) - ma * ma, blur(b * b) - mb * mb, blur(a * b) - ma * mb
    return float((((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2))).mean())


def references(corpus, work):
    """Each picture resized to width 1024 at full resolution with Lanczos 3 alone, stored losslessly."""
    folder = os.path.join(work, "reference-" + os.path.basename(corpus))
    if not os.path.isdir(folder):
        os.makedirs(folder + ".tmp")
        for name in sorted(os.listdir(corpus)):
            source = os.path.join(corpus, name)
            with Image.open(source) as image:
                w, h = image.size
            shrink = w / WIDTH
            run(["vips", "reduce", source, os.path.join(folder + ".tmp", name + ".png"),
                 str(shrink), str(h / max(1, round(h / shrink))), "--kernel", "lanczos3"])
        os.rename(folder + ".tmp", folder)
    return folder


def mean_ssim(corpus, out, reference):
    scores = []
    for name in sorted(os.listdir(corpus)):
        result = os.path.join(out, name)
        if not os.path.exists(result):
            sys.exit("no output for %s in %s" % (name, out))
        ref = luminance(os.path.join(reference, name + ".png"))
        scores.append(ssim(ref, luminance(result, (ref.shape[1], ref.shape[0]))))
    return statistics.mean(scores)


LOOK_TOOLS = ("brimvale-cli", "brimvale-cli --png-palette", "vipsthumbnail", "magick mogrify")


def opaque(image):
    """The picture as RGB, laid over white where it has transparency (so a clear pixel's hidden colour,
    which a palette may change, does not count)."""
    if image.mode in ("RGBA", "LA", "P", "PA"):
        rgba = image.convert("RGBA")
        return Image.alpha_composite(Image.new("RGBA", rgba.size, (255, 255, 255, 255)), rgba).convert("RGB")
    return image.convert("RGB")


def bytes_without_metadata(path):
    """A JPEG without its APPn and comment blocks, a PNG with only its critical and transparency chunks."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\xff\xd8":
        total, at = 2, 2
        while at + 4 <= len(data) and data[at] == 0xFF:
            marker, length = data[at + 1], int.from_bytes(data[at + 2:at + 4], "big")
            if marker == 0xDA:
                return total + len(data) - at
            if not (0xE0 <= marker <= 0xEF or marker == 0xFE):
                total += 2 + length
            at += 2 + length
        return total + len(data) - at
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        total, at = 8, 8
        while at + 8 <= len(data):
            length, kind = int.from_bytes(data[at:at + 4], "big"), data[at + 4:at + 8]
            if kind in (b"IHDR", b"PLTE", b"tRNS", b"IDAT", b"IEND"):
                total += 12 + length
            at += 12 + length
        return total
    return len(data)


def butteraugli(reference, result, scratch):
    """butteraugli's distance of `result` from `reference`, both cut to the size they share."""
    with Image.open(reference) as a, Image.open(result) as b:
        w, h = min(a.size[0], b.size[0]), min(a.size[1], b.size[1])
        pair = (os.path.join(scratch, "a.png"), os.path.join(scratch, "b.png"))
        opaque(a).crop((0, 0, w, h)).save(pair[0], compress_level=1)
        opaque(b).crop((0, 0, w, h)).save(pair[1], compress_level=1)
    printed = subprocess.run(["butteraugli", pair[0], pair[1]], capture_output=True, text=True, check=True)
    return float(printed.stdout.split()[0])


def bytes_and_look(corpus, out, reference, work, distances):
    names = sorted(os.listdir(corpus))
    size = sum(bytes_without_metadata(os.path.join(out, n)) for n in names)
    if not distances or not shutil.which("butteraugli"):
        return size, None

    def one(index):
        scratch = os.path.join(work, "butteraugli-%d" % index)
        os.makedirs(scratch, exist_ok=True)
        name = names[index]
        return butteraugli(os.path.join(reference, name + ".png"), os.path.join(out, name), scratch)

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        scores = list(pool.map(one, range(len(names))))
    return size, statistics.mean(scores)


def bench_corpus(label, corpus, args, work, settings):
    names = list(tool_commands(args.cli, settings, corpus, "").keys())
    results = {name: [] for name in names}
    ratios = {name: [] for name in names}
    for round_index in range(args.rounds):
        order = names[round_index % len(names):] + names[:round_index % len(names)]
        walls = {}
        for name in order:
            out = os.path.join(work, "out", name.replace(" ", "-"))
            command = tool_commands(args.cli, settings, corpus, out)[name]
            results[name].append(measure(command, out, corpus))
            walls[name] = results[name][-1][0]
        for name in names:
            ratios[name].append(walls[name] / walls["vipsthumbnail"])
    reference = references(corpus, work)
    rows = []
    looks = {}
    for name in names:
        out = os.path.join(work, "out", name.replace(" ", "-"))
        command = tool_commands(args.cli, settings, corpus, out)[name]
        measure(command, out, corpus)  # outputs for the quality column, outside the timed rounds
        if name in LOOK_TOOLS:
            looks[name] = bytes_and_look(corpus, out, reference, work,
                                         os.path.basename(corpus) in args.butteraugli)
        rows.append((name,
                     statistics.median(r[0] for r in results[name]),
                     statistics.median(r[1] for r in results[name]),
                     statistics.median(r[2] for r in results[name]),
                     statistics.median(ratios[name]),
                     mean_ssim(corpus, out, reference)))
    count = len(os.listdir(corpus))
    print("\n%s (%d files, %d rounds)" % (label, count, args.rounds))
    print("| tool | wall s | CPU s | peak MB | wall vs vipsthumbnail | SSIM |")
    print("|---|---:|---:|---:|---:|---:|")
    for name, wall, cpu, peak, ratio, score in rows:
        print("| %s | %.2f | %.2f | %.0f | %.2f× | %.4f |" % (name, wall, cpu, peak, ratio, score))
    print("\nBytes and look: %s" % label)
    print("| tool | bytes, metadata excluded | vs vipsthumbnail | butteraugli (mean of max) | SSIM |")
    print("|---|---:|---:|---:|---:|")
    for name, _, _, _, _, score in rows:
        if name in looks:
            size, distance = looks[name]
            print("| %s | %d | %.3f× | %s | %.4f |" % (
                name, size, size / looks["vipsthumbnail"][0],
                "%.3f" % distance if distance is not None else "n/a", score))
    sys.stdout.flush()
    return {row[0]: row for row in rows}


def window_against_cli(args, work, settings, camera):
    """The window's batch of the camera corpus against brimvale-cli's, in alternating rounds."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    cli_runs, window_runs, batch_walls, batch_cpus, ratios = [], [], [], [], []
    for round_index in range(args.rounds):
        order = ["cli", "window"] if round_index % 2 == 0 else ["window", "cli"]
        for name in order:
            if name == "cli":
                out = os.path.join(work, "out", "brimvale-cli")
                cli_runs.append(measure(tool_commands(args.cli, settings, camera, out)["brimvale-cli"], out, camera))
            else:
                # The window writes into the corpus's resized-images folder and removes it afterwards.
                printed = []
                window_runs.append(measure([args.window, camera], os.path.join(work, "out", "window"), camera,
                                           printed, env))
                # "window batch: WALL s, CPU CPU s, ..."
                words = printed[0].replace(",", " ").split()
                if words[:2] != ["window", "batch:"] or words[4] != "CPU":
                    sys.exit("brimvale-windowbatch printed: %r" % printed[0])
                batch_walls.append(float(words[2]))
                batch_cpus.append(float(words[5]))
        ratios.append(batch_walls[-1] / cli_runs[-1][0])
    print("\nWindow batch against the command line: camera corpus (%d files, %d rounds, alternating)"
          % (len(os.listdir(camera)), args.rounds))
    print("| run | wall s | CPU s | peak MB |")
    print("|---|---:|---:|---:|")
    print("| brimvale-cli (whole run) | %.2f | %.2f | %.0f |" % tuple(
        statistics.median(r[i] for r in cli_runs) for i in range(3)))
    print("| window batch (Convert to results window) | %.2f | %.2f | |" % (
        statistics.median(batch_walls), statistics.median(batch_cpus)))
    print("| window program (whole run) | %.2f | %.2f | %.0f |" % tuple(
        statistics.median(r[i] for r in window_runs) for i in range(3)))
    print("\nWindow / command line: median of per-round ratios %.2f× (rounds: %s); ratio of medians %.2f×" % (
        statistics.median(ratios), " ".join("%.2f" % r for r in ratios),
        statistics.median(batch_walls) / statistics.median(r[0] for r in cli_runs)))
    sys.stdout.flush()


def doubled_memory(args, work, settings, camera):
    """Peak memory of the camera corpus against the same folder twice over."""
    doubled = os.path.join(work, "camera-doubled")
    if not os.path.isdir(doubled):
        os.makedirs(doubled)
        for name in sorted(os.listdir(camera)):
            for copy in ("a", "b"):
                os.link(os.path.join(camera, name), os.path.join(doubled, copy + "_" + name))
    print("\nPeak memory, camera corpus once and doubled (median of %d runs)" % args.rounds)
    print("| tool | 40 files MB | 80 files MB | change |")
    print("|---|---:|---:|---:|")
    for name in ("brimvale-cli", "vipsthumbnail"):
        peaks = []
        for corpus in (camera, doubled):
            out = os.path.join(work, "out", "doubled")
            command = tool_commands(args.cli, settings, corpus, out)[name]
            peaks.append(statistics.median(measure(command, out, corpus)[2] for _ in range(args.rounds)))
        print("| %s | %.0f | %.0f | %+.1f%% |" % (name, peaks[0], peaks[1], 100 * (peaks[1] / peaks[0] - 1)))


def three_outputs(args, work, settings, camera):
    """Three sizes of every picture of the camera corpus: one run of three --output against three runs."""
    sizes = [("large", 1600), ("mail", 1024), ("thumb", 320)]
    base = [args.cli, "--settings", settings, "--keep-aspect", "--new", "--quality", str(QUALITY)]
    out = os.path.join(work, "out", "outputs")
    together, apart = [], []
    for round_index in range(args.rounds):
        one = base + sum((["--output", "%s:%d" % size] for size in sizes), []) + ["--out", out, camera]
        runs = [base + ["--width", str(width), "--out", out, camera] for _, width in sizes]
        order = ["together", "apart"] if round_index % 2 == 0 else ["apart", "together"]
        for name in order:
            if name == "together":
                together.append(measure(one, out, camera))
            else:
                measured = [measure(run, out, camera) for run in runs]
                apart.append((sum(m[0] for m in measured), sum(m[1] for m in measured),
                              max(m[2] for m in measured)))
    print("\nThree outputs (1600, 1024 and 320 wide) of the camera corpus (%d files, median of %d rounds)"
          % (len(os.listdir(camera)), args.rounds))
    print("| run | wall s | CPU s | peak MB |")
    print("|---|---:|---:|---:|")
    for label, runs in (("one run, three --output (each picture decoded once)", together),
                        ("three runs, one size each", apart)):
        print("| %s | %.2f | %.2f | %.0f |" % ((label,) + tuple(
            statistics.median(r[i] for r in runs) for i in range(3))))
    print("\nOne run / three runs: %.2f× the wall time, %.2f× the CPU" % (
        statistics.median(r[0] for r in together) / statistics.median(r[0] for r in apart),
        statistics.median(r[1] for r in together) / statistics.median(r[1] for r in apart)))
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, help="the brimvale-cli to measure")
    parser.add_argument("--work", default="/tmp/brimvale-bench", help="corpora, references and outputs")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--corpus", action="append", choices=["camera", "photos", "png", "alpha"],
                        help="only these corpora (default: all)")
    parser.add_argument("--butteraugli", action="append", choices=["camera", "photos", "png", "alpha"],
                        help="the corpora whose outputs butteraugli scores (default: photos)")
    parser.add_argument("--window", help="the brimvale-windowbatch to measure against --cli on the camera corpus")
    parser.add_argument("--window-only", action="store_true", help="only the window against the command line")
    parser.add_argument("--outputs-only", action="store_true",
                        help="only three outputs in one run against three runs")
    args = parser.parse_args()
    args.butteraugli = args.butteraugli or ["photos"]
    if args.window_only and not args.window:
        parser.error("--window-only needs --window")

    os.makedirs(args.work, exist_ok=True)
    settings = os.path.join(args.work, "empty-system.txt")  # every setting comes from the options
    open(settings, "w").close()
    corpora = build_corpora(args.work)
    print("Machine: %d cores; load average before: %.2f %.2f %.2f" % ((os.cpu_count(),) + os.getloadavg()))
    print("Versions: %s; %s" % (
        subprocess.run([args.cli, "--version"], capture_output=True, text=True).stdout.strip(),
        subprocess.run(["vips", "--version"], capture_output=True, text=True).stdout.strip()))
    labels = {"camera": "Camera corpus: 4000x3000 JPEG, quality 90",
              "photos": "Real photos: mate-backgrounds JPEGs as they are",
              "png": "PNG corpus: 2-8 MP",
              "alpha": "PNGs with transparency: 2-8 MP desktop art"}
    with_camera = not args.corpus or "camera" in args.corpus
    if args.window and with_camera:
        window_against_cli(args, args.work, settings, corpora["camera"])
    if args.window_only:
        print("\nLoad average after: %.2f %.2f %.2f" % os.getloadavg())
        return
    if args.outputs_only:
        three_outputs(args, args.work, settings, corpora["camera"])
        print("\nLoad average after: %.2f %.2f %.2f" % os.getloadavg())
        return
    for key in args.corpus or ["camera", "photos", "png", "alpha"]:
        bench_corpus(labels[key], corpora[key], args, args.work, settings)
    if with_camera:
        doubled_memory(args, args.work, settings, corpora["camera"])
        three_outputs(args, args.work, settings, corpora["camera"])
    print("\nLoad average after: %.2f %.2f %.2f" % os.getloadavg())


if __name__ == "__main__":
    main()
