#!/usr/bin/env python3
"""Bakes the sources in assets/ into the files that the game and the server load. Only what changed is redone."""

import argparse
import fcntl
import functools
import hashlib
import importlib
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

from job import TOOLS, BakeError, Folders  # noqa: E402

WORK_FOLDER = ".bake"


def find_jobs(assets):
    modules = [importlib.import_module(path.stem) for path in sorted(TOOLS.glob("*_jobs.py"))]
    return [job for module in modules for job in module.jobs(assets)]


@functools.cache
def file_digest(path):
    return hashlib.sha256(path.read_bytes()).digest() if path.is_file() else b"missing"


def job_digest(job):
    return hashlib.sha256(b"".join(file_digest(Path(path)) for path in job.inputs)).hexdigest()


def run_job(job, folders):
    """Returns the job's outputs, relative to its stage."""
    folders.stage.mkdir()
    job.run(folders)
    return sorted(str(path.relative_to(folders.stage)) for path in folders.stage.rglob("*") if path.is_file())


class Bakery:
    """An output folder and its ledger: for each job, the digest of its inputs and the files it made."""

    def __init__(self, out):
        self.out = out
        self.work = out / WORK_FOLDER
        self.ledger_path = self.work / "ledger.json"
        try:
            self.ledger = json.loads(self.ledger_path.read_text())
        except (OSError, ValueError):
            self.ledger = {}

    def bake(self, jobs, workers):
        """Returns the number of jobs run and the errors met. What succeeded is kept even if something failed."""
        due = [job for job in jobs if not self.is_current(job)]
        kept = {job.name for job in jobs} - {job.name for job in due}
        old_outputs = self.outputs()
        self.ledger = {name: entry for name, entry in self.ledger.items() if name in kept}
        errors = self.run(due, workers) if due else []
        for stale in old_outputs - self.outputs():
            (self.out / stale).unlink(missing_ok=True)
        self.save_ledger()
        return len(due), errors

    def is_current(self, job):
        entry = self.ledger.get(job.name)
        return (entry is not None and entry["digest"] == job_digest(job)
                and all((self.out / output).exists() for output in entry["outputs"]))

    def outputs(self):
        return {output for entry in self.ledger.values() for output in entry["outputs"]}

    def run(self, jobs, workers):
        errors = []
        with tempfile.TemporaryDirectory(dir=self.work) as scratch, ProcessPoolExecutor(workers) as pool:
            stages = [Path(scratch, str(number)) for number in range(len(jobs))]
            digests = [job_digest(job) for job in jobs]
            results = [pool.submit(run_job, job, Folders(stage, self.out)) for job, stage in zip(jobs, stages)]
            for job, digest, stage, result in zip(jobs, digests, stages, results):
                try:
                    self.publish(job, digest, stage, result.result())
                except BakeError as error:
                    errors.append(f"{job.name}: {error}")
        return errors

    def publish(self, job, digest, stage, outputs):
        for rival, entry in self.ledger.items():
            if shared := set(outputs) & set(entry["outputs"]):
                raise BakeError(f"{min(shared)} is also made by {rival}")
        for output in outputs:
            (self.out / output).parent.mkdir(parents=True, exist_ok=True)
            os.replace(stage / output, self.out / output)
        shutil.rmtree(stage)
        self.ledger[job.name] = {"digest": digest, "outputs": outputs}

    def save_ledger(self):
        draft = self.ledger_path.with_suffix(".new")
        draft.write_text(json.dumps(self.ledger, indent=1, sort_keys=True))
        draft.replace(self.ledger_path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to bake into")
    parser.add_argument("--assets", type=Path, default=TOOLS.parents[1] / "assets", help="the folder of the sources")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many jobs run side by side")
    options = parser.parse_args()

    out = options.out.resolve()
    (out / WORK_FOLDER).mkdir(parents=True, exist_ok=True)
    with open(out / WORK_FOLDER / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        count, errors = Bakery(out).bake(find_jobs(options.assets.resolve()), options.jobs)
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    if count:
        print(f"baked {count - len(errors)} of {count} changed sources")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
